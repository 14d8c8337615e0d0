// Where the alliance's own screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "framework/screens/alliance.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class AllianceGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    AllianceGeometry() { registerScreens(); }
};

// The event log: the whole screen, its list 720 by H − 110 from the bottom, the indicator 10 above it.
TEST_P(AllianceGeometry, TheEventLogsListLeavesTheBar) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionHistory);
    wait(1);
    Widget* log = pop.getDialog(screen::unionHistory);
    ASSERT_NE(log, nullptr);
    expectPlaces(*log, {{"", {kAny, kAny, 720, float(height())}},
                        {"list", {0, 0, 720, heightMinus(110)}},
                        {"waiting", {kAny, 10, kAny, 40}}});
}

INSTANTIATE_TEST_SUITE_P(Phones, AllianceGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
