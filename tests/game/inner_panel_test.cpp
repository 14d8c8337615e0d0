/*
 * Exercises InnerPanel from two sides. One group of tests follows the position of a box through
 * simulated time as it rises, is cut short, stops short, sinks or fades. The other uses the popup
 * manager's effects, checking each frame against a twin widget, and then the ways to close a
 * panel: the back key, a tap around it and its close button. Handlers for the back key meet in the
 * shared list dd.onCallBack, so those tests check its length as well as what a press does. A test
 * that needs other options attaches the same panel again before showing it.
 */
#include "game/kit/inner_panel.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "framework/back_key.h"
#include "framework/popups.h"
#include "framework/screen.h"
#include "state/dd.h"
#include "tests/support/phone_fixture.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

// A screen 400 square with a shade over it, whose box of 200 by 100 stands 50 above the bottom, and a mask.
struct InnerPanels : testing::Test, test::Stage {
    InnerPanels() {
        scene().addChild(root);
        root->setPosition({});
        // The widget named "shade" is the panel itself, which is shown and hidden. The option
        // .shade gets the separate "mask", and .box is the part that moves.
        panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .shade = &mask()});
    }
    Widget& shade() const { return root->child<Widget>("shade"); }
    Widget& box() const { return root->child<Widget>("shade/box"); }
    Widget& mask() const { return root->child<Widget>("mask"); }

    // The box's left and bottom give its place, (100, 50), which the tests expect at the end of a
    // full rise.
    Ref<Widget> root = buildLayout(R"({"panel": "root", "size": 400, "children": [
        {"panel": "mask", "inset": 0, "visible": false},
        {"panel": "shade", "inset": 0, "visible": false, "children": [
          {"panel": "box", "w": 200, "h": 100, "left": 100, "bottom": 50}]}]})");
    // Declared after root, so it is destroyed first, before this fixture lets go of the widgets it
    // is attached to.
    InnerPanel panel;
};

TEST_F(InnerPanels, RisesIntoItsPlaceAndTheBackKeyClosesItOnce) {
    // The result says whether the panel used the press, so one not yet shown must answer false.
    EXPECT_FALSE(panel.closeOnBack());
    panel.show();
    EXPECT_TRUE(shade().isVisible());
    EXPECT_TRUE(mask().isVisible());
    EXPECT_EQ(box().position().y, -50);  // its own height under its place
    // Longer than the rise's 0.5 seconds, so the movement is over when the position is compared.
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
    // Long enough for the whole rise: had hide() left it running, the box would stand at 50 by
    // now.
    wait(1);
    EXPECT_LT(box().position().y, 50);  // a hidden panel stops where it was cut
    panel.show();
    EXPECT_EQ(box().position().y, -50);
    wait(0.6F);
    EXPECT_EQ(box().position().y, 50);
}

TEST_F(InnerPanels, ARiseThatStopsShortEndsUnderItsPlace) {
    panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .stopsShort = 30});
    panel.show();
    EXPECT_EQ(box().position().y, -50);
    wait(0.6F);
    // Its place at 50 less the 30 it stops short.
    EXPECT_EQ(box().position().y, 20);
    panel.hide();
    panel.show();
    // Measured from its place, 50 - 100 gives -50; measured from where it stopped, 20 - 100 would
    // give -80.
    EXPECT_EQ(box().position().y, -50) << "from under its place again, not under where it stopped";
}

TEST_F(InnerPanels, OneThatDoesNotRiseAppearsInItsPlace) {
    panel.attach(shade(), {.rise = InnerPanel::Rise::None, .box = &box()});
    panel.show();
    // Checked with no wait after show(), so the box has to be in place at once.
    EXPECT_EQ(box().position(), (Vec2{100, 50}));
    // These options name no shade, so the mask stays as the layout made it.
    EXPECT_FALSE(mask().isVisible());
}

TEST_F(InnerPanels, OneThatSinksGoesDownBeforeItHidesAndTakesNoTouchOnTheWay) {
    panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .shade = &mask(), .below = 20, .sinks = true});
    panel.show();
    EXPECT_EQ(box().position().y, -70);  // its height and 20 under its place
    wait(0.6F);

    EXPECT_TRUE(panel.closeOnBack());
    // Closing and disappearing are separate here: isShown() turns false as the sinking starts,
    // while the widget stays visible until the box is down.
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
    // The rise has had time to finish, and so would the interrupted descent: its end must not hide
    // a panel that was shown again.
    EXPECT_TRUE(shade().isVisible());
}

TEST_F(InnerPanels, OneThatFadesInDoesSoAsItRisesAndOneThatSinksSteadilyGoesDownAtOneSpeed) {
    panel.attach(shade(), {.seconds = 0.5F, .box = &box(), .sinks = true, .sinksSteadily = true, .fadesFrom = 100});
    panel.show();
    EXPECT_EQ(box().opacity(), 100);
    wait(0.25F);
    EXPECT_GT(box().opacity(), 100);
    EXPECT_LT(box().opacity(), 255);
    wait(0.35F);
    EXPECT_EQ(box().opacity(), 255);
    EXPECT_EQ(box().position().y, 50);

    panel.sink();
    wait(0.25F);
    // The way down runs from 50 to -50 in 0.5 seconds, so 0.25 seconds bring the box to 0, give or
    // take 2.
    EXPECT_NEAR(box().position().y, 0, 2) << "halfway down at half the time";
    wait(0.35F);
    EXPECT_FALSE(shade().isVisible());
    EXPECT_EQ(box().position().y, -50);
}

// A screen whose panel comes with one of the popup manager's effects, beside a twin that the popup manager moves
// itself.
class EffectPanels : public test::PhoneFixture {
protected:
    class Owner : public Screen {
    public:
        using Screen::endOpening;
    };

    EffectPanels() {
        startOn(RunningPlatform::Android);
        scene().addChild(owner);
        owner->setPosition({});
        owner->addChild(root);
        root->setPosition({});
        pop.showPopEffect(Effect::None, *owner);  // an inner screen opens as it shows
    }
    Widget& box() const { return root->child<Widget>("box"); }
    Widget& twin() const { return root->child<Widget>("twin"); }
    Widget& mask() const { return root->child<Widget>("mask"); }
    Widget& close() const { return root->child<Widget>("box/close"); }

    // What the phone's key does once nothing else has taken it.
    static void pressBack() {
        // An ASSERT that fails leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(dd.onCallBack.empty());
        // Copied out of the list because the call may change it: closing the panel removes its
        // entry, and a reference to that entry would dangle.
        const auto newest = dd.onCallBack.back();
        (*newest)();
    }

    Ref<Owner> owner = std::make_shared<Owner>();
    // The twin has the size and place of the box, so the same effect must give both equal
    // positions, scales and opacities.
    Ref<Widget> root = buildLayout(R"({"panel": "root", "size": 720, "children": [
        {"panel": "mask", "inset": 0, "touch": true, "visible": false},
        {"panel": "box", "w": 300, "h": 200, "left": 30, "bottom": 40, "visible": false, "children": [
          {"panel": "close", "size": 40, "top": 0, "right": 0}]},
        {"panel": "twin", "w": 300, "h": 200, "left": 30, "bottom": 40, "visible": false}]})");
    InnerPanel panel;
};

TEST_F(EffectPanels, ItComesFrameForFrameAsTheEffectBringsAWidget) {
    for (const Effect effect : {Effect::Rise2, Effect::Rise, Effect::RiseAboveBar, Effect::Zoom, Effect::None}) {
        SCOPED_TRACE(int(effect));
        panel.attach(box(), {.rise = InnerPanel::Rise::Effect, .shade = &mask(), .effect = effect});
        panel.show();
        pop.showPopEffect(effect, twin());
        EXPECT_TRUE(mask().isVisible());
        const auto look = [](const Widget& widget) { return std::tuple(widget.position(), widget.scale()); };
        // Taken once the effect has begun, so it is the effect's first pose and not the place of
        // rest.
        const auto start = look(twin());
        bool moved = false;
        for (int frame = 0; frame < 90; ++frame) {
            ASSERT_EQ(look(box()), look(twin())) << "frame " << frame;
            ASSERT_EQ(box().opacity(), twin().opacity()) << "frame " << frame;
            moved = moved || look(twin()) != start;
            step();
        }
        // Two widgets that both stood still would also match in each frame, so each effect but
        // None must have moved the twin.
        EXPECT_EQ(moved, effect != Effect::None);
        panel.hide();
        twin().setVisible(false);
        EXPECT_FALSE(mask().isVisible());
        EXPECT_FALSE(box().isVisible());
    }
}

TEST_F(EffectPanels, TheBackKeyClosesItAndTakesAwayOnlyItsOwnHandler) {
    int earlier = 0;
    int later = 0;
    const Subscription before = regeditBackEvent([&] { ++earlier; });
    panel.attach(box(), {.rise = InnerPanel::Rise::Effect, .shade = &mask(), .backKey = owner.get()});
    EXPECT_FALSE(panel.holdsBackKey()) << "only while it is shown";

    panel.show();
    EXPECT_EQ(dd.onCallBack.size(), 2U);
    pressBack();
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(mask().isVisible());
    EXPECT_EQ(dd.onCallBack.size(), 1U);
    pressBack();
    EXPECT_EQ(earlier, 1) << "the next press goes past it";

    // Hidden behind its back, it lets go of the key and hands the press on.
    panel.show();
    // Goes round panel.hide(), so the panel's handler is still in the list when the key is
    // pressed.
    box().setVisible(false);
    pressBack();
    EXPECT_EQ(earlier, 2);
    EXPECT_FALSE(panel.holdsBackKey());

    // A handler that came after it stays when the panel is closed another way, and a second show adds none.
    panel.show();
    panel.show();
    const Subscription after = regeditBackEvent([&] { ++later; });
    panel.hide();
    // Left are the earlier handler and the later one: the panel's own was taken from between them,
    // and the second show() had added no other.
    ASSERT_EQ(dd.onCallBack.size(), 2U);
    pressBack();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(earlier, 2);

    // The end of the screen's opening takes the key from a panel still shown, and a closed screen gives it none.
    panel.show();
    EXPECT_TRUE(panel.holdsBackKey());
    owner->endOpening();
    EXPECT_FALSE(panel.holdsBackKey());
    EXPECT_EQ(dd.onCallBack.size(), 2U);
    panel.hide();
    panel.show();
    EXPECT_FALSE(panel.holdsBackKey());
}

TEST_F(EffectPanels, TheScreenMayCloseItItselfOnTheBackKeyOrOnATapAround) {
    int closes = 0;
    panel.attach(box(), {.rise = InnerPanel::Rise::Effect,
                         .backKey = owner.get(),
                         .onBack = [&] { ++closes, panel.hide(); },
                         .outside = &mask()});
    panel.show();
    pressBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel.isShown());
    EXPECT_TRUE(dd.onCallBack.empty());

    // The mask is given as .outside and not as .shade, so the test shows it itself to have
    // something to tap.
    mask().setVisible(true);
    panel.show();
    step(60);
    // The box begins at 30 from the left and 40 from the bottom, so a point 5 in from the mask's
    // corner misses it.
    tap(mask().screenBounds().origin() + Vec2{5, 5});
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(panel.holdsBackKey());
}

// The ✕ does what the back key does while the panel holds it, whether or not it holds it, and gives the key back.
TEST_F(EffectPanels, ItsCloseButtonClosesItAsTheBackKeyWould) {
    int closes = 0;
    for (const bool ownClose : {false, true}) {
        // The casts give both entries one type, which the braced list needs.
        for (Screen* backKey : {static_cast<Screen*>(owner.get()), static_cast<Screen*>(nullptr)}) {
            SCOPED_TRACE(testing::Message() << "own close " << ownClose << ", holds the key " << bool(backKey));
            InnerPanel::Options options{
                .rise = InnerPanel::Rise::Effect, .shade = &mask(), .backKey = backKey, .close = &close()};
            if (ownClose) options.onBack = [&] { ++closes, panel.hide(); };
            panel.attach(box(), std::move(options));
            panel.show();
            step(60);
            tap(close().screenBounds().centre());
            EXPECT_FALSE(panel.isShown());
            EXPECT_FALSE(mask().isVisible());
            EXPECT_FALSE(panel.holdsBackKey());
            EXPECT_TRUE(dd.onCallBack.empty());
        }
    }
    // Only the two rounds with ownClose count, one holding the key and one not.
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace qelt
