#include <array>
#include <vector>

#include "app/screens/screens.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/view/props/lotterypaid_layer.h"
#include "message/global_message.h"
#include "message/prop_message.h"
#include "state/dd.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

// Sixteen slots, of the items 3001 to 3016, and a lucky coin or two.
class LotteryScreensTest : public HudFixture {
protected:
    LotteryScreensTest() {
        addPropScreens();
        std::vector<Field> slots;
        for (Long slot = 1; slot <= 16; ++slot) {
            for (const Long field : {Long(1), 3000 + slot, Long(1)}) slots.emplace_back(field);
        }
        receive(Qmb_notify_SNLotteryPaid, kUid, 0, 0, 0, 0, 16, slots);
        dd.mytools.upsert("tid", 2041).set("count", 5);
    }

    static lotterypaidLayer& wheel() { return *pop.getDialog<lotterypaidLayer>(screen::lotterypaid); }

    void openWheel() {
        pop.onShowPopDialog(screen::lotterypaid, Wheel::Normal);
        wait(0.5F);
    }
    // The frames from the reply to the stop.
    int spinFor(Long slot) {
        receive(Qmv_lottery_paid, 0, 1, 0, 4, 100, 3000 + slot, 1, 1);
        int frames = 0;
        while (wheel().isSpinning() && frames < 1000) step(), ++frames;
        return frames;
    }
};

TEST_F(LotteryScreensTest, ASpinTakesItsStepsAndSeventySevenFramesAndThePointerIsKeptBetweenOpenings) {
    openWheel();
    EXPECT_EQ(spinFor(5), 5 + 64 + 77);
    EXPECT_EQ(wheel().pointerSlot(), 5);
    EXPECT_EQ(spinFor(2), 2 + 48 + 11 + 77);
    wait(1);
    pop.onClosePopDialog(screen::lotterypaid);
    wait(1);
    openWheel();
    EXPECT_EQ(wheel().pointerSlot(), 2);
    EXPECT_EQ(spinFor(16), 16 + 48 + 14 + 77);
}

TEST_F(LotteryScreensTest, ADrawThatWinsNothingFreesTheWheel) {
    openWheel();
    Widget& blocker = wheel().child<Widget>("blocker");
    tap(wheel().child("bg/wheel/ring/once"));
    ASSERT_TRUE(blocker.isVisible());
    receive(Qmv_lottery_paid, 0, 1, 0, 4, 100, 0, 0, 0);
    EXPECT_FALSE(blocker.isVisible());
    EXPECT_FALSE(wheel().isSpinning());
}

// The wheel closes the club as it opens; the back key then closes the wheel, and leaves no screen.
TEST_F(LotteryScreensTest, TheBackKeyClosesTheNewScreenAfterTheClubHasGone) {
    pop.onShowPopDialog(screen::club);
    wait(0.5F);
    openWheel();
    EXPECT_FALSE(pop.isShowing(screen::club));
    onReleasKey();
    wait(1);
    EXPECT_FALSE(pop.isShowing(screen::lotterypaid));
    EXPECT_EQ(pop.showCount(), 0);
}

using LotteryGeometry = AtPhoneHeights<LotteryScreensTest>;

// A prize's tip on the wheel: 360 wide and 60 higher than its description, which is 330 wide; its foot stands 50 over
// the middle of its slot, its pointer at a fifth of its width left of 250, at four fifths right of 550.
TEST_P(LotteryGeometry, APrizesTipStands50OverItsSlot) {
    openWheel();
    Widget& screen = wheel();
    const Node& ring = screen.child("bg/wheel/ring");
    int checked = 0;
    for (int number = 1; number <= 16; ++number) {
        const Rect slot = ring.child(Tag(number)).screenBounds();
        tap(ring.child(Tag(number)));
        wait(0.1F);
        const Node& tip = screen.child("tips");
        ASSERT_TRUE(tip.isVisible()) << number;
        const float x = slot.centre().x, share = x < 250 ? 0.2F : x > 550 ? 0.8F : 0.5F;
        const Rect at = tip.screenBounds();
        EXPECT_FLOAT_EQ(at.x, x - share * 360) << number;
        EXPECT_FLOAT_EQ(at.y, slot.centre().y + 50) << number;
        EXPECT_EQ(at.width, 360);
        EXPECT_FLOAT_EQ(at.height, tip.child("tipText").size().height + 60) << number;
        EXPECT_EQ(tip.child("tipText").size().width, 330);
        checked += share != 0.5F;
    }
    EXPECT_GT(checked, 0) << "no slot near an edge";
}

// The stars come at 100 to 599 across the wheel's area and 710 to 859 over its foot; the sparkles of a step start on
// the sides of a square of 125 round the slot that the pointer has reached, those of the win on a square of 200 round
// the prize's picture.
TEST_P(LotteryGeometry, StarsAndSparklesStartWhereTheyShould) {
    openWheel();
    Widget& screen = wheel();
    wait(2);
    const Rect area = screen.child("bg/wheel").screenBounds();
    const auto& stars = screen.child("bg/stars").children();
    ASSERT_FALSE(stars.empty());
    for (const auto& star : stars) {
        const Vec2 at = star->parent()->toScreen(star->position()) - Vec2{area.x, area.y};
        EXPECT_TRUE(at.x > 99.99F && at.x < 599.01F && at.y > 709.99F && at.y < 859.01F) << at.x << ", " << at.y;
    }

    receive(Qmv_lottery_paid, 0, 1, 0, 4, 100, 3005, 1, 1);
    const Node& ring = screen.child("bg/wheel/ring");
    const Node& sparks = ring.child("sparks");
    const int from = wheel().pointerSlot();
    for (int frames = 0; wheel().pointerSlot() == from && frames < 100; ++frames) step();
    const auto& made = sparks.children();
    ASSERT_GE(made.size(), 10U);
    const Vec2 middle = ring.child(Tag(wheel().pointerSlot())).bounds().centre();
    // Three on the top side, three on the bottom, three on the right and one on the left, at 0.8 of their size.
    const auto onSide = [](Vec2 off, int side, float half) {
        const float edge = side == 0 ? off.y : side == 1 ? -off.y : side == 2 ? off.x : -off.x;
        const float across = side < 2 ? off.x : off.y;
        return std::abs(edge - half) < 0.01F && std::abs(across) < half + 0.01F;
    };
    for (std::size_t i = 0; i < 10; ++i) {
        const Node& spark = *made[made.size() - 10 + i];
        const int side = i < 3 ? 0 : i < 6 ? 1 : i < 9 ? 2 : 3;
        const Vec2 off = spark.position() - middle;
        EXPECT_TRUE(onSide(off, side, 62.5F)) << "spark " << i << " at " << off.x << ", " << off.y;
        EXPECT_LE(spark.scale(), 0.8F);
        EXPECT_GT(spark.scale(), 0.75F);
    }

    // The win's burst: forty from the sides of a square of 200 round the middle of the picture.
    const Node& centre = ring.child("centreImage");
    for (int frames = 0; centre.children().size() < 40 && frames < 600; ++frames) step();
    ASSERT_EQ(centre.children().size(), 40U);
    const Vec2 pictureMiddle = centre.size().centre();
    // Ten from each side, each flying straight out from it by 50 to 99 in 1 s; the award's rays at 0.8.
    std::vector<std::pair<const Node*, Vec2>> burst;  // each spark and where it began
    const std::array<Vec2, 4> outward{Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}};
    for (std::size_t i = 0; i < centre.children().size(); ++i) {
        const Node& spark = *centre.children()[i];
        const Vec2 off = spark.position() - pictureMiddle;
        EXPECT_TRUE(onSide(off, int(i % 4), 100)) << "spark " << i << " at " << off.x << ", " << off.y;
        burst.emplace_back(&spark, spark.position());
    }
    wait(0.5F);
    ASSERT_EQ(centre.children().size(), 40U) << "still on their way";
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const Vec2 moved = burst[i].first->position() - burst[i].second, out = outward[i % 4];
        const float along = moved.x * out.x + moved.y * out.y;
        EXPECT_NEAR(moved.x * out.y - moved.y * out.x, 0, 0.01F) << "straight out";
        EXPECT_GE(along, 50 * 0.5F - 1);
        EXPECT_LE(along, 99 * 0.5F + 1);
    }
    EXPECT_FLOAT_EQ(screen.child("award/rays").scale(), 0.8F);
}

// The sixteen slots stand round the wheel in the pointer's order, each a step from the one before: one step across
// the top and the bottom, another, no shorter, down the sides. In a spin the four markers stand on the pointer's slot
// and the three it came from, at 80, 60, 40 and 20 % opacity.
TEST_P(LotteryGeometry, TheMarkersFollowThePointerRoundTheSlots) {
    openWheel();
    const Node& ring = wheel().child("bg/wheel/ring");
    const auto middle = [&](int slot) { return ring.child(Tag(slot)).bounds().centre(); };
    const float across = (middle(2) - middle(1)).length(), down = (middle(6) - middle(5)).length();
    EXPECT_GT(across, 50);
    EXPECT_GE(down, across - 0.5F);
    for (int slot = 1; slot <= 16; ++slot) {
        const bool side = (slot >= 5 && slot < 9) || slot >= 13;
        EXPECT_NEAR((middle(slot % 16 + 1) - middle(slot)).length(), side ? down : across, 0.5F) << "from " << slot;
    }

    receive(Qmv_lottery_paid, 0, 1, 0, 4, 100, 3012, 1, 1);
    for (int frames = 0; wheel().pointerSlot() < 6 && frames < 200; ++frames) step();
    const int head = wheel().pointerSlot();
    ASSERT_GE(head, 4);
    std::vector<const Node*> markers;
    for (const auto& child : ring.children()) {
        if (child->name() == "marker" && child.get() != &ring.child("marker") && child->isVisible())
            markers.push_back(child.get());
    }
    ASSERT_EQ(markers.size(), 4U);
    const std::uint8_t opacity[] = {204, 153, 102, 51};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(markers[i]->bounds().centre(), middle(head - int(i))) << "marker " << i + 1;
        EXPECT_EQ(markers[i]->opacity(), opacity[i]) << "marker " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LotteryGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
