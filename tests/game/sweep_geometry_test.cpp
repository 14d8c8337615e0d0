// Where the world view, its panels and a few popups of other buildings stand, at both phone heights: the numbers they
// keep whatever their look.
#include "app/screens/screens.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/economy.h"
#include "game/city/city_layer.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class SweepGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    SweepGeometry() { registerScreens(); }

    template <class Arguments>
    static Widget& shown(ScreenKey<Arguments> key) {
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
    Widget& open(ScreenKey<> key) {
        pop.onShowPopDialog(key);
        wait(1);
        return shown(key);
    }
};

// The world's view stands on the bottom bar: the screen's width by H − 214 shown, enlarged by the tilted grid's 1.4,
// over a map of 252 by 140 a cell that is shown at 0.8 from the container's origin.
TEST_P(SweepGeometry, TheWorldsViewStandsOnTheBottomBar) {
    runWorldScene();
    wait(1);
    ASSERT_TRUE(dd.childScroll);
    auto& view = static_cast<ScrollView&>(*dd.childScroll);
    const WorldSize cells = qz.world_maplayerSize;
    const Size map{252.0F * float(cells.width), 140.0F * float(cells.height)};
    EXPECT_EQ(view.position(), (Vec2{0, 214}));
    EXPECT_FLOAT_EQ(view.size().width, 720 * 1.4F);
    EXPECT_FLOAT_EQ(view.size().height, heightMinus(214) * 1.4F);
    EXPECT_EQ(view.innerSize(), map * 0.8F);
    ASSERT_FALSE(view.innerContainer().children().empty());
    const Node& tiles = *view.innerContainer().children().front();
    EXPECT_EQ(tiles.size(), map);
    EXPECT_FLOAT_EQ(tiles.scale(), 0.8F);
    EXPECT_EQ(tiles.bounds().x, 0);
    EXPECT_EQ(tiles.bounds().y, 0);
    runCityScene(false);  // as the player goes home, so that the world is taken down in order
    wait(1);
}

// The alchemist's skills cover the whole screen, their shade with them.
TEST_P(SweepGeometry, TheAlchemistsSkillsCoverTheScreen) {
    const Rect whole{0, 0, 720, float(height())};
    expectPlacesIn(open(screen::AlchemistSkill), {{"", whole}, {"mask", whole}});
}

INSTANTIATE_TEST_SUITE_P(Phones, SweepGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
