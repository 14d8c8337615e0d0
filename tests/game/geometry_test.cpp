#include "tests/game/geometry.h"
#include "app/screens/screens.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/alliance.h"
#include "framework/screens/economy.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

class ScreenGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    static Seconds now() { return getServerTime(); }

    ScreenGeometry() { registerScreens(); }

    template <class Arguments>
    Widget& open(ScreenKey<Arguments> key, const Arguments& arguments) {
        pop.onShowPopDialog(key, arguments);
        wait(1);
        return *pop.getDialog(key);
    }
    Widget& open(ScreenKey<> key) {
        pop.onShowPopDialog(key);
        wait(1);
        return *pop.getDialog(key);
    }
};

// A gift's tip stands 70 right of the gift's corner and 120 above it, held at a tenth, the middle or nine tenths of
// its width as the gift stands near the left edge, in the middle or near the right.
TEST_P(ScreenGeometry, TheCelebrationsTipStandsByTheGiftsCorner) {
    dd.myinfo.set("level", 6);  // six gifts, the fifth near the right edge
    Widget& screen = open(screen::cityUp);
    for (const auto& [tag, fraction] : {std::pair{1, 0.1F}, {3, 0.5F}, {5, 0.9F}}) {
        const Rect gift = screen.child<Widget>("view/gift_con").child(Tag(tag)).screenBounds();
        tap(Vec2{gift.x + 20, gift.centre().y});
        const float width = screen.child("tips").size().width;
        expectPlaces(screen, {{"tips", {gift.x + 70 - fraction * width, gift.y + 120, kAny, kAny}}});
    }
}

// Rows 126 apart, 15 from the left, in a list 390 high whose content grows past it: four boxes make it 504 and hang
// the rows from 4 above it, three keep it at 390.
TEST_P(ScreenGeometry, TheAllianceGiftBoxesStand126Apart) {
    const auto boxes = [](int count) {
        dd.myUnionGifts.delRows();
        for (int id = 1; id <= count; ++id) dd.myUnionGifts.upsert("id", id).set("tid", 1).set("endtime", now() + 60);
    };
    const auto list = [](Widget& screen) { return static_cast<ScrollView&>(screen.child("list")).innerSize(); };
    boxes(4);
    Widget& screen = open(screen::unionGift);
    EXPECT_EQ(list(screen), (Size{720, 504}));
    expectPlaces(screen, {{"list", {0, kAny, 720, 390}},
                          {"list/@1", {15, 382, 690, 126}},
                          {"list/@2", {15, 256, 690, 126}},
                          {"list/@4", {15, 4, 690, 126}}});
    pop.onClosePopDialog(screen::unionGift);
    wait(1);

    boxes(3);
    open(screen::unionGift);
    EXPECT_EQ(list(screen), (Size{720, 390}));
    expectPlaces(screen, {{"list/@1", {15, 264, 690, 126}}, {"list/@3", {15, 12, 690, 126}}});
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
