#include "game/kit/inner_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

// A screen 400 square with a shade over it, whose box of 200 by 100 stands 50 above the bottom, and a mask.
struct InnerPanels : testing::Test, test::Stage {
    InnerPanels() {
        scene().addChild(root);
        root->setPosition({});
        panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .shade = &mask()});
    }
    Widget& shade() const { return root->child<Widget>("shade"); }
    Widget& box() const { return root->child<Widget>("shade/box"); }
    Widget& mask() const { return root->child<Widget>("mask"); }

    Ref<Widget> root = buildLayout(R"({"panel": "root", "size": 400, "children": [
        {"panel": "mask", "inset": 0, "visible": false},
        {"panel": "shade", "inset": 0, "visible": false, "children": [
          {"panel": "box", "w": 200, "h": 100, "left": 100, "bottom": 50}]}]})");
    InnerPanel panel;
};

TEST_F(InnerPanels, RisesIntoItsPlaceAndTheBackKeyClosesItOnce) {
    EXPECT_FALSE(panel.closeOnBack());
    panel.show();
    EXPECT_TRUE(shade().isVisible());
    EXPECT_TRUE(mask().isVisible());
    EXPECT_EQ(box().position().y, -50);  // its own height under its place
    wait(0.6F);
    EXPECT_EQ(box().position(), (Vec2{100, 50}));

    EXPECT_TRUE(panel.closeOnBack());
    EXPECT_FALSE(shade().isVisible());
    EXPECT_FALSE(mask().isVisible());
    EXPECT_FALSE(panel.closeOnBack());
}

TEST_F(InnerPanels, ARiseCutShortStartsAgainFromUnderItsPlace) {
    panel.show();
    wait(0.1F);
    panel.hide();
    wait(1);
    EXPECT_LT(box().position().y, 50);  // a hidden panel stops where it was cut
    panel.show();
    EXPECT_EQ(box().position().y, -50);
    wait(0.6F);
    EXPECT_EQ(box().position().y, 50);
}

TEST_F(InnerPanels, OneThatDoesNotRiseAppearsInItsPlace) {
    panel.attach(shade(), {.rise = InnerPanel::Rise::None, .box = &box()});
    panel.show();
    EXPECT_EQ(box().position(), (Vec2{100, 50}));
    EXPECT_FALSE(mask().isVisible());
}

TEST_F(InnerPanels, OneThatSinksGoesDownBeforeItHidesAndTakesNoTouchOnTheWay) {
    panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .shade = &mask(), .below = 20, .sinks = true});
    panel.show();
    EXPECT_EQ(box().position().y, -70);  // its height and 20 under its place
    wait(0.6F);

    EXPECT_TRUE(panel.closeOnBack());
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(mask().isVisible());
    EXPECT_TRUE(shade().isVisible()) << "still on its way down";
    EXPECT_FALSE(box().isTouchable());
    EXPECT_FALSE(panel.closeOnBack()) << "a sinking panel is closed already";
    wait(0.6F);
    EXPECT_FALSE(shade().isVisible());
    EXPECT_EQ(box().position().y, -70);

    // Shown again halfway down, it rises from the bottom and takes touches again.
    panel.show();
    wait(0.6F);
    panel.sink();
    wait(0.1F);
    panel.show();
    EXPECT_TRUE(box().isTouchable());
    EXPECT_EQ(box().position().y, -70);
    wait(0.6F);
    EXPECT_EQ(box().position().y, 50);
    EXPECT_TRUE(shade().isVisible());
}

}  // namespace
}  // namespace qelt
