// Where the alliance-war screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "framework/screens/war.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class WarGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    WarGeometry() { registerScreens(); }

    template <class Arguments>
    Widget& open(ScreenKey<Arguments> key, const Arguments& arguments) {
        pop.onShowPopDialog(key, arguments);
        wait(1);
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
    void close(ScreenKey<auto> key) {
        pop.onClosePopDialog(key);
        wait(1);
    }
};

// The rules, the strongholds, the district core and the sentry tower take the whole screen; the arena's list ends on
// its sign-up bar, the other rules' fill the screen under the title bar.
TEST_P(WarGeometry, TheWarScreensTakeTheWholeScreen) {
    const Rect whole{kAny, kAny, 720, float(height())};
    for (const RulesPage page : {RulesPage::Stronghold, RulesPage::CrossServer, RulesPage::RoomStronghold}) {
        Widget& rules = open(screen::StrongholdInfoShow, page);
        const float bar = page == RulesPage::CrossServer ? rules.child("oper").size().height + 12 : 0;
        expectPlaces(rules, {{"", whole}, {"scrollview", {kAny, kAny, 688, heightMinus(105 + 32) - bar}}});
        close(screen::StrongholdInfoShow);
    }
    expectPlaces(open(screen::StrongTower, SentryTowerArgs{.cid = 1, .district = 1}), {{"", whole}});
    close(screen::StrongTower);
    expectPlaces(open(screen::StrongholdInfoEEX, DistrictCoreArgs{.core = 1, .cid = 1}), {{"", whole}});
    close(screen::StrongholdInfoEEX);
    expectPlaces(open(screen::StrongholdInfo, 1), {{"", whole}});
}

INSTANTIATE_TEST_SUITE_P(Phones, WarGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
