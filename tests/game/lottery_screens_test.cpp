#include "app/screens/screens.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/view/props/lotterypaid_layer.h"
#include "message/global_message.h"
#include "message/prop_message.h"
#include "state/dd.h"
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

}  // namespace
}  // namespace qelt::test
