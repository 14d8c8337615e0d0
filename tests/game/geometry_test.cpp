#include "tests/game/geometry.h"
#include "app/screens/screens.h"
#include "framework/screens/economy.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

class ScreenGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    ScreenGeometry() { addEconomyScreens(); }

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

INSTANTIATE_TEST_SUITE_P(Phones, ScreenGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
