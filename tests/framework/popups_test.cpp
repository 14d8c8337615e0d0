// The popup manager, its effects and the back key.
#include "engine/gfx/bitmap.h"
#include "engine/gfx/pictures.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "framework/back_key.h"
#include "framework/kept_by.h"
#include "framework/layouts.h"
#include "framework/wating_layer.h"
#include "game/guide/guide_control.h"
#include "tests/framework/scene_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The names of these keys begin the entries in the hook record, as in "first create".
constexpr ScreenKey<int> kFirst{"first"};
constexpr ScreenKey<int> kSecond{"second"};
constexpr ScreenKey<int> kThird{"third"};
constexpr int kRefuse = -1;

// The hooks that have run, and what a test wants done inside them, by "key hook".
Calls hooks;
// An entry is used up when its hook runs, so it acts once.
std::map<std::string, std::function<void()>> inHook;
Signal<> news;
int heard = 0;
bool vetoed = false;

class Probe : public Screen {
public:
    int answers = 0;  // that reached the screen itself

    // It starts listening before it records the hook, so an opening that is refused or throws here
    // already has a listener to clean up.
    bool onShowProbe(int argument) {
        whileOpen(news.connect([] { ++heard; }));
        note("show");
        return argument != kRefuse;
    }

protected:
    void onCreate() override { note("create"); }
    // A false answer keeps the screen from starting: it stays hidden although it has been created
    // and shown its argument.
    bool onBefore() override {
        note("before");
        return !vetoed;
    }
    // The timer counts into the same number as the news, so a timer that outlives its opening is
    // noticed.
    void onStart() override {
        every(1, [] { ++heard; });
        note("start");
    }
    void onEnd() override { note(isBeingReplaced() ? "replaced" : "end"); }

private:
    void note(std::string_view hook) {
        hooks.push_back(fmt::format("{} {}", key().name, hook));
        // The entry is taken out of the map before it runs, so an action that opens the same
        // screen again does not set itself off anew. The extracted node keeps the function alive
        // during the call.
        if (auto once = inHook.extract(hooks.back())) once.mapped()();
    }
};

// Says when it is asked to let go of its pictures.
Calls pictured;
// Records the end and the release of pictures in one list, so that their order can be checked.
class Pictured : public Screen {
public:
    void onShowPictured(int /*argument*/) {}

protected:
    void onEnd() override { pictured.emplace_back("end"); }
    void freePictures() override { pictured.emplace_back("free pictures"); }
};

class Popups : public SceneFixture {
protected:
    // These are globals that outlast a test, so each test begins by emptying them.
    Popups() {
        hooks.clear();
        inHook.clear();
        heard = 0;
        vetoed = false;
    }

    static void add(ScreenKey<int> key, ScreenRow row = {}) {
        // Overwrites the layout, so a caller's row matters only for its other settings. A test
        // that needs a row with no layout has to go to the manager directly.
        row.layout = kProbeLayout;
        pop.add(key, &Probe::onShowProbe, std::move(row));
    }
    static bool open(ScreenKey<int> key, int argument = 0) { return pop.onShowPopDialog(key, argument); }
    static Calls takeHooks() { return std::exchange(hooks, {}); }
    // Counts by asking: it zeroes the shared counter, sends the news and returns how many openings
    // answered. Whatever the counter held before is lost.
    static int listeners() {
        heard = 0;
        news.emit();
        return heard;
    }
    Calls stackFromBottom() {
        Calls names;
        // Children come bottom first. Hidden ones are skipped because a closed screen may be kept
        // there.
        for (const auto& child : fakeHud->layer(HudLayers::Layer::Pop4).children()) {
            if (child->isVisible()) names.push_back(child->name());
        }
        return names;
    }
    // On iOS the indicator is the overlay, which takes every touch.
    static bool isIndicatorUp() { return dd.watingLayer && dd.watingLayer->isShown(); }
};

// Runs each case under both memory settings: Android keeps a closed screen hidden for its next
// opening, iOS frees it.
class PopupsOn : public Popups, public ::testing::WithParamInterface<RunningPlatform> {
protected:
    PopupsOn() { usePhone(GetParam()); }
    static bool frees() { return GetParam() == RunningPlatform::Ios; }
};
INSTANTIATE_TEST_SUITE_P(BothMemorySettings, PopupsOn,
                         ::testing::Values(RunningPlatform::Android, RunningPlatform::Ios));

TEST_P(PopupsOn, ALevelShowsWhileOneOfItsScreensIsVisible) {
    add(kFirst, {.level = Level::Top});
    add(kSecond, {.level = Level::Stacked});
    EXPECT_FALSE(pop.isLevelShowing(Level::Top));
    ASSERT_TRUE(open(kFirst));
    EXPECT_TRUE(pop.isLevelShowing(Level::Top));
    EXPECT_FALSE(pop.isLevelShowing(Level::Stacked));
    pop.onClosePopDialog(kFirst);
    wait(0.5F);
    EXPECT_FALSE(pop.isLevelShowing(Level::Top)) << "a kept screen is hidden";
    ASSERT_TRUE(open(kFirst));
    // The screen is still open here, so forgetting it must also take it out of the count for its
    // level.
    pop.forgetScreens();
    EXPECT_FALSE(pop.isLevelShowing(Level::Top));
    ASSERT_TRUE(open(kFirst));
    EXPECT_TRUE(pop.isLevelShowing(Level::Top)) << "shown again after a restart";
}

TEST_P(PopupsOn, RunsTheHooksInOrderAndEndsEachOpeningOnce) {
    add(kFirst, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    ASSERT_TRUE(open(kFirst));
    // A handle rather than a reference, because it turns false once the screen is freed and so can
    // be asked after the close.
    const Handle<Screen> screen = *pop.getDialog(kFirst);
    // Creating, showing and the check before the start all run inside the opening call. The start
    // waits until the screen has arrived.
    EXPECT_THAT(takeHooks(), ElementsAre("first create", "first show", "first before"));
    EXPECT_EQ(screen->position(), (Vec2{0, -screen->size().height}));
    EXPECT_EQ(pop.showState(kFirst), ShowState::Opening);

    wait(0.35F);
    EXPECT_THAT(takeHooks(), ElementsAre("first start"));
    EXPECT_EQ(screen->position(), (Vec2{0, 214}));
    EXPECT_EQ(guide().shownView(), screen.get());
    EXPECT_THAT(fakeHud->calls, ElementsAre("canTouchSelectBtns"));

    // Closing twice and then closing everything must still give a single "end".
    pop.onClosePopDialog(kFirst);
    pop.onClosePopDialog(kFirst);
    pop.CloseAll();
    EXPECT_THAT(takeHooks(), ElementsAre("first end"));
    EXPECT_FALSE(pop.isShowing(kFirst));
    EXPECT_FALSE(guide().shownView());
    EXPECT_EQ(listeners(), 0);
    // Longer than the timer's one second, so a timer left running would have counted by now.
    wait(1.5F);
    EXPECT_EQ(heard, 0) << "its timer runs on";
    EXPECT_EQ(bool(screen), !frees());

    open(kFirst);
    // A freed screen has to be created again, whereas a kept one goes straight to its show
    // function.
    EXPECT_EQ(hooks.front(), frees() ? "first create" : "first show");
}

TEST_P(PopupsOn, AKeptScreenLetsGoOfItsPicturesRightAfterItsEndHoweverItCloses) {
    constexpr ScreenKey<int> kPictured{"pictured"};
    pop.add(kPictured, &Pictured::onShowPictured,
            {.layout = kProbeLayout, .level = Level::Stacked, .effect = Effect::Fade});
    constexpr ScreenKey<int> kTopPictured{"top pictured"};
    pop.add(kTopPictured, &Pictured::onShowPictured, {.layout = kProbeLayout, .level = Level::Top});
    add(kFirst, {.level = Level::Top});
    // Returns what was recorded by the time the closing call comes back. As it does not wait
    // afterwards, the pictures must be released within the close itself and not at the end of the
    // motion.
    const auto closedBy = [&](ScreenKey<int> key, const std::function<void()>& close) {
        pictured.clear();
        EXPECT_TRUE(pop.onShowPopDialog(key, 0));
        wait(0.5F);
        close();
        return std::exchange(pictured, {});
    };
    // A screen about to be freed is not asked for its pictures; only one that stays in memory is.
    const Calls kept = frees() ? Calls{"end"} : Calls{"end", "free pictures"};
    EXPECT_EQ(closedBy(kPictured, [] { pop.onClosePopDialog(kPictured); }), kept) << "at the start of its close motion";
    wait(0.5F);
    EXPECT_EQ(closedBy(kPictured, [] { pop.CloseAll(); }), kept);
    // The wait belongs to the close: the old top screen ends only when the new one has arrived.
    EXPECT_EQ(closedBy(kTopPictured, [this] { open(kFirst), wait(0.5F); }), kept) << "replaced by another of its level";
}

TEST_P(PopupsOn, StacksInOpeningOrderAndUnwindsByBackKeyOrButton) {
    for (const auto key : {kFirst, kSecond, kThird}) add(key);
    for (const auto key : {kThird, kFirst, kSecond}) open(key);
    EXPECT_THAT(stackFromBottom(), ElementsAre("third", "first", "second"));

    // Leaves "third" and "second" open, so the press that follows must close "second", the newest.
    pop.onClosePopDialog(kFirst);  // from the middle: it must take only its own handler along
    onReleasKey();
    EXPECT_THAT(stackFromBottom(), ElementsAre("third"));
    tap(pop.getDialog(kThird)->child("close"));
    EXPECT_THAT(stackFromBottom(), IsEmpty());
    EXPECT_THAT(dd.onCallBack, IsEmpty());
}

TEST_P(PopupsOn, OpeningAShowingScreenStartsItAfreshExceptOnIos) {
    add(kFirst);
    open(kFirst);
    // Where closed screens are kept, the second opening restarts the screen; on iOS it is refused.
    // Either way one listener and one back handler remain, not two.
    EXPECT_EQ(open(kFirst), !frees());
    EXPECT_EQ(listeners(), 1);
    EXPECT_EQ(dd.onCallBack.size(), 1U);
}

TEST_P(PopupsOn, HooksMayOpenAndCloseScreens) {
    add(kFirst);
    add(kSecond);
    // Closes the screen from inside each step of its own opening. The opening must notice and
    // stop, leaving one "end" and no registration.
    for (const char* hook : {"first show", "first before", "first start"}) {
        SCOPED_TRACE(hook);
        inHook[hook] = [] { pop.onClosePopDialog(kFirst); };
        open(kFirst);
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "first end"), 1);
        EXPECT_FALSE(pop.isShowing(kFirst));
        // None of the three can be negative, so a sum of zero means that each is zero.
        EXPECT_EQ(pop.showCount() + listeners() + int(dd.onCallBack.size()), 0);
        hooks.clear();
    }

    open(kSecond);
    // A screen opened by another's end hook must not survive the closing of everything.
    inHook["second end"] = [] { open(kFirst); };
    pop.CloseAll();
    EXPECT_EQ(pop.showCount(), 0);

    open(kFirst);
    // Reopening from its own end succeeds for a kept screen, with one listener for the new
    // opening. A screen about to be freed cannot be reopened there.
    inHook["first end"] = [] { open(kFirst); };
    pop.onClosePopDialog(kFirst);
    EXPECT_EQ(pop.isShowing(kFirst), !frees());
    EXPECT_EQ(listeners(), frees() ? 0 : 1);
}

// A dialog and a delayed call outlive the screen that asked. Their answer must not reach it once it has closed, whether
// the closed screen was kept or freed, nor a later opening of it; while it is open the answer goes through.
TEST_P(PopupsOn, AnAnswerAfterItsScreenClosedGoesNowhere) {
    add(kFirst, {.level = Level::Stacked});
    // Puts a question on behalf of the given node and returns its answer uncalled, so that a test
    // can give it at any later time. The answer refers to the screen directly and must therefore
    // not run after the screen is freed.
    const auto ask = [this](Node& owner) {
        auto& probe = static_cast<Probe&>(*pop.getDialog(kFirst));
        fakeHud->onShowSure(owner, {.title = "?", .onConfirm = [&probe] { ++heard, ++probe.answers; }});
        return fakeHud->confirm;
    };
    ASSERT_TRUE(open(kFirst));
    ask (*pop.getDialog(kFirst))();
    EXPECT_EQ(heard, 1) << "answered while open";

    Widget& inner = pop.getDialog(kFirst)->child<Widget>("close");
    // One question is asked by the screen and one by a widget inside it; both must end with the
    // opening.
    const std::vector<std::function<void()>> late{ask(*pop.getDialog(kFirst)), ask(inner)};
    const auto held = keptBy(inner, [] { ++heard; });
    pop.onClosePopDialog(kFirst);
    wait(1);
    EXPECT_EQ(bool(pop.getDialog(kFirst)), !frees());
    for (const auto& answer : late) answer();
    // A copy of the wrapped call must be as dead as the original after the close.
    auto again = held;
    again();
    EXPECT_EQ(heard, 1) << "answered after the close";

    // A kept screen is the same object in its next opening, so being alive is not enough: the old
    // answers must be tied to the opening that asked.
    ASSERT_TRUE(open(kFirst));
    for (const auto& answer : late) answer();
    EXPECT_EQ(heard, 1) << "answered in the next opening";

    // This question belongs to the HUD, so closing the screen leaves its answer working, and the
    // count goes from 1 to 2.
    fakeHud->onShowSure(fakeHud->node(), {.title = "?", .onConfirm = [] { ++heard; }});
    pop.onClosePopDialog(kFirst);
    fakeHud->confirm();
    EXPECT_EQ(heard, 2) << "a question of no screen's";
}

TEST_F(Popups, ANewTopScreenReplacesTheOldWhenItHasArrived) {
    add(kFirst, {.level = Level::Top});
    add(kSecond, {.level = Level::Top, .effect = Effect::Fade});
    add(kThird);
    for (const auto key : {kThird, kFirst, kSecond}) open(key);
    // The old screen stays up while the new one fades in, so the level is never bare. It is told
    // of its replacement only after the new one has started, and the screen of the other level is
    // left alone.
    EXPECT_TRUE(pop.isShowing(kFirst));
    hooks.clear();
    wait(0.4F);
    EXPECT_THAT(hooks, ElementsAre("second start", "first replaced"));
    EXPECT_TRUE(pop.isShowing(kThird));
}

TEST_F(Popups, NoWayOfFailingLeavesTheIndicatorOrARegistrationBehind) {
    usePhone(RunningPlatform::Ios);
    constexpr ScreenKey<int> kHosted{"hosted"};
    constexpr ScreenKey<int> kNoLayout{"noLayout"};
    add(kFirst, {.effect = Effect::SlowFade});
    add(kSecond, {.level = Level::Child});
    // A number that none of the effects has: the screen must still open, and start at once.
    add(kThird, {.effect = Effect(42)});
    add(kHosted, {.level = Level::Building});
    pop.add(kNoLayout, &Probe::onShowProbe);
    Complaints complaints;

    // Plants an error in one hook of the first screen and then opens it. iOS frees closed screens,
    // so the create hook runs again for each attempt.
    const auto throwing = [](const char* hook) {
        inHook[hook] = [] { throw Error("broken"); };
        return open(kFirst);
    };
    const std::pair<const char*, std::function<bool()>> refusals[] = {
        {"the show function refuses", [] { return open(kFirst, kRefuse); }},
        {"onCreate throws", [&] { return throwing("first create"); }},
        {"the show function throws", [&] { return throwing("first show"); }},
        {"no layout", [&] { return open(kNoLayout); }},
        {"a child without a parent", [] { return open(kSecond); }},
        {"a parent for a stacked screen", [&] { return pop.popDialog(kFirst, *fakeHud, 0); }},
        {"no building menu", [&] { return open(kHosted); }},
    };
    for (const auto& [why, attempt] : refusals) {
        // After each refusal the touch-swallowing indicator must be down, the back key and the
        // news must have no taker, and the layer must be empty. A leftover from one attempt would
        // show here under its name.
        SCOPED_TRACE(why);
        EXPECT_FALSE(attempt());
        EXPECT_FALSE(isIndicatorUp());
        EXPECT_EQ(pop.showCount() + listeners() + int(dd.onCallBack.size()), 0);
        EXPECT_THAT(fakeHud->layer(HudLayers::Layer::Pop4).children(), IsEmpty());
    }
    EXPECT_EQ(complaints.errors.size(), 3U);

    ASSERT_TRUE(open(kFirst));
    EXPECT_TRUE(isIndicatorUp());
    pop.onClosePopDialog(kFirst);  // while it is still fading in
    EXPECT_FALSE(isIndicatorUp());

    open(kThird);
    EXPECT_EQ(hooks.back(), "third start");
    EXPECT_FALSE(isIndicatorUp());
}

TEST_F(Popups, AKeyWithoutARowOpensNothingAndIsReported) {
    Complaints complaints;
    EXPECT_FALSE(open(kFirst));
    EXPECT_TRUE(fakeHud->tips.empty());
    EXPECT_EQ(complaints.diagnostics.size(), 1U);
}

TEST_F(Popups, AHostedScreenWaitsForTheMenuAndSurvivesBeingStartedTwice) {
    FakeMenu& menu = openFakeMenu();
    add(kFirst, {.level = Level::Building});
    // The veto leaves the screen attached to the menu but hidden, and without a back handler,
    // until someone starts it.
    vetoed = true;
    open(kFirst);
    Screen& screen = *pop.getDialog(kFirst);
    EXPECT_EQ(screen.parent(), &menu);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_THAT(dd.onCallBack, IsEmpty());

    // Skips the check that said no, which is how a waiting screen gets started. The second call
    // must replace the first start and not add to it: two timers would count to 2 in 1.1 seconds.
    pop.showPopEffect(Effect::None, screen, {.skipBefore = true});
    pop.showPopEffect(Effect::None, screen, {.skipBefore = true});
    wait(1.1F);
    EXPECT_EQ(heard, 1) << "one timer, however often it was started";

    // Hiding a screen by hand does not end its opening, so closing everything must still run its
    // end hook.
    screen.setVisible(false);
    pop.CloseAll();
    EXPECT_EQ(hooks.back(), "first end") << "hidden is not closed";
}

TEST_F(Popups, AChildMovesToTheParentThatOpensIt) {
    add(kFirst, {.level = Level::Child});
    // The second round opens the same key under another parent, which must then be the one holding
    // it.
    for (int i = 0; i < 2; ++i) {
        Node& parent = fakeHud->add();
        pop.popDialog(kFirst, parent, 0);
        EXPECT_EQ(parent.findChild(20001), pop.getDialog(kFirst));
        pop.onClosePopDialog(kFirst);
    }
}

TEST_F(Popups, ReopeningDuringTheCloseMotionKeepsTheScreen) {
    add(kFirst, {.effect = Effect::FromLeft});
    open(kFirst);
    wait(1.1F);
    pop.onClosePopDialog(kFirst);
    // Half of the one-second motion, so the screen is caught on its way out.
    wait(0.5F);
    EXPECT_EQ(pop.showState(kFirst), ShowState::Closing);
    open(kFirst);
    // Long enough for the old close motion to have finished too. Had reopening not cancelled it,
    // the screen would be hidden by now.
    wait(2);
    EXPECT_TRUE(pop.isShowing(kFirst));
    EXPECT_EQ(pop.getDialog(kFirst)->position(), Vec2{});
}

// Every effect on a panel 400 high standing at (30, 40): where it starts, where it rests, where a close leaves it.
using PopupEffects = AtPhoneHeights<Popups>;
INSTANTIATE_TEST_SUITE_P(Phones, PopupEffects, testing::ValuesIn(kPhoneHeights));

TEST_P(PopupEffects, EffectsMoveAPlainPanelFromAndToTheirPlaces) {
    const float h = float(height());
    // Heights count upwards, so a negative y starts below the bottom edge. Effect 8, for example,
    // starts at -614, the panel's 400 plus 214, rests at 0 and leaves for -622. The last two
    // columns default to full size and full opacity.
    const struct {
        int effect;
        Vec2 start, rest, gone;
        float seconds;
        float startScale = 1;
        std::uint8_t startOpacity = 255;
    } cases[] = {
        {1, {0, -h}, {0, 0}, {0, -h}, 1},
        {2, {0, h}, {0, 0}, {0, h}, 1},
        {3, {-720, 0}, {0, 0}, {-720, 0}, 1},
        {4, {720, 0}, {0, 0}, {720, 0}, 1},
        {5, {30, 40}, {30, 40}, {30, 40}, 1, 0.5F},
        {6, {0, 300}, {0, 0}, {0, 0}, 1},
        {7, {0, -400}, {0, 214}, {0, 214}, 0.5F},
        {8, {0, -614}, {0, 0}, {0, -622}, 0.5F},
        {9, {0, 400}, {0, 0}, {0, 0}, 1, 1, 0},
        {10, {0, -400}, {0, 0}, {0, 0}, 0.3F},
        {11, {0, -400}, {0, 214}, {0, 214}, 0.3F},
        {12, {0, -400}, {0, 0}, {0, 0}, 0.3F},
        {13, {0, -400}, {0, 214}, {0, 214}, 0.3F},
        {14, {30, 40}, {30, 40}, {30, 40}, 1, 1, 0},
        {15, {30, 40}, {30, 40}, {30, 40}, 0.3F, 1, 0},
        {16, {0, -400}, {0, 214}, {0, 214}, 0.5F},
        {97, {30, 40}, {30, 40}, {30, 40}, 0.05F},
        {98, {30, 40}, {30, 40}, {30, 40}, 0.3F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        Node& panel = scene().add();
        panel.setSize({720, 400});
        panel.setPosition(30, 40);
        pop.showPopEffect(Effect(c.effect), panel);
        EXPECT_EQ(panel.position(), c.start);
        EXPECT_EQ(panel.scale(), c.startScale);
        EXPECT_EQ(panel.opacity(), c.startOpacity);
        // Brackets the length of the motion: 0.04 seconds before its end an action is still
        // running, and 0.06 after it the panel must be at rest.
        wait(c.seconds - 0.04F);
        EXPECT_EQ(panel.actionCount(), 1U);
        wait(0.1F);
        EXPECT_EQ(panel.position(), c.rest);
        EXPECT_EQ(panel.scale(), 1);
        EXPECT_EQ(panel.opacity(), 255);
        pop.onCloseEffect(Effect(c.effect), panel);
        // Covers the longest close. Where the place it leaves equals the place of rest, only the
        // hiding shows that the close took effect.
        wait(1.05F);
        EXPECT_EQ(panel.position(), c.gone);
        EXPECT_FALSE(panel.isVisible());
    }
}

// A building's screen stands at 4 in the menu, a child 10000 under its tag, a top or stacked screen 10000 over its
// tag while it is the newest of its level and at its tag once another has come over it; one built ahead waits
// hidden at −1, tagged −1.
TEST_F(Popups, EachLevelPutsItsScreensAtItsOwnDepth) {
    FakeMenu& menu = openFakeMenu();
    add(kFirst, {.level = Level::Building, .tag = 10003});
    add(kSecond, {.level = Level::Child, .tag = 20002});
    add(kThird, {.level = Level::Stacked, .tag = 10005});
    constexpr ScreenKey<int> kFourth{"fourth"};
    add(kFourth, {.level = Level::Stacked, .tag = 10004});
    open(kFirst);
    Node& parent = fakeHud->add();
    pop.popDialog(kSecond, parent, 0);
    open(kThird);
    open(kFourth);
    const auto depth = [](ScreenKey<int> key) {
        const Screen& screen = *pop.getDialog(key);
        // The parent's content node comes first, so that an equal depth in the wrong place does
        // not pass.
        return std::tuple{&screen.parent()->content(), screen.zOrder(), screen.tag()};
    };
    EXPECT_EQ(depth(kFirst), std::tuple(&menu.content(), 4, 10003));
    EXPECT_EQ(depth(kSecond), std::tuple(&parent.content(), 10002, 20002));
    Node* stacked = &fakeHud->layer(HudLayers::Layer::Pop4).content();
    // The fourth screen came last and stands at 10004 + 10000 = 20004. The third was there before
    // it and has gone back to its own tag, 10005.
    EXPECT_EQ(depth(kFourth), std::tuple(stacked, 20004, 10004));
    EXPECT_EQ(depth(kThird), std::tuple(stacked, 10005, 10005));

    constexpr ScreenKey<int> kAhead{"ahead"};
    add(kAhead, {.level = Level::Top, .prebuilt = true});
    pop.initAllDialog();
    const Node* ahead = fakeHud->layer(HudLayers::Layer::Pop3).findChild(kNoTag);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->zOrder(), -1);
    EXPECT_FALSE(ahead->isVisible());
}

TEST_F(Popups, SheetsAreDroppedOnlyAtLowMemoryAndWhenTheLastScreenCloses) {
    std::filesystem::create_directories(files().home() / "images/ui");
    // A sheet without frames will do, since the test only asks whether it is loaded.
    writeFileAtomically(files().home() / "images/ui/shared.plist", R"({"image": "shared.png", "frames": {}})");
    savePng(Bitmap::filled(2, 2, {}), files().home() / "images/ui/shared.png");
    const auto loaded = [] { return pictures().hasSheet("images/ui/shared.plist"); };
    add(kFirst, {.sheet = "shared"});
    add(kSecond);

    open(kFirst);
    pop.CloseAll();
    EXPECT_TRUE(loaded());

    // Switches to the low-memory setting; until here the sheet outlasted its screen.
    qz.set_power = 1;
    open(kFirst);
    open(kSecond);
    // The screen that brought the sheet closes first, but the sheet must stay while another is
    // open. Closing the second drops it, and the next opening loads it afresh.
    pop.onClosePopDialog(kFirst);
    EXPECT_TRUE(loaded());
    pop.onClosePopDialog(kSecond);
    EXPECT_FALSE(loaded());
    open(kFirst);
    EXPECT_TRUE(loaded());
}

TEST_P(PopupsOn, PreloadsAndPrebuildsOnlyWhereMemoryAllows) {
    add(kFirst, {.level = Level::Top, .prebuilt = true});
    add(kSecond);
    int loads = 0;
    const Subscription counting =
        director().events().listen("core", [&](auto& text) { loads += text == "json_async"; });
    pop.initPublicPop();
    pop.initInnerCityPop();
    const int started = pop.addAsyncJsonStart();
    // Nothing is told of during the call itself; the news of a loaded layout comes with a later
    // frame.
    EXPECT_EQ(loads, 0);
    step(2);
    EXPECT_EQ(started, frees() ? 0 : 1);
    EXPECT_EQ(loads, started);

    pop.initAllDialog();
    // Building ahead runs the create hook alone, and the manager does not hand the screen out
    // before it is opened.
    EXPECT_EQ(hooks.size(), frees() ? 0U : 1U);
    EXPECT_FALSE(pop.getDialog(kFirst));
    open(kFirst);
    // Holds for both settings. Where the screen was built ahead, "first create" dates from then
    // and is not repeated; elsewhere the opening does it.
    EXPECT_THAT(hooks, ElementsAre("first create", "first show", "first before", "first start"));
}

// As in the game: the layouts are parsed on a thread, and each is still told of on the main thread, a broken one with
// its report there. Loads that are let go of tell of nothing more.
TEST_F(Popups, LayoutsParsedOnAThreadAreToldOfOnTheMainThread) {
    pictures().setLoading(Pictures::Loading::Threaded);
    // An opening brace alone cannot be parsed, which gives the thread one layout to fail on.
    writeFileAtomically(files().home() / "layouts/test/broken.json", "{");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<bool> onMainThread;
    const Subscription listening = director().events().listen("core", [&](auto& text) {
        if (text == "json_async") onMainThread.push_back(std::this_thread::get_id() == mainThread);
    });
    Complaints complaints;
    const Subscription loads = preloadLayouts({kProbeLayout, "test/broken", "test/probe"});
    // The thread finishes in its own time, so frames run until the three are told of, or until
    // 2,000 have passed.
    for (int frame = 0; frame < 2000 && onMainThread.size() < 3; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    EXPECT_THAT(onMainThread, ElementsAre(true, true, true));
    EXPECT_THAT(complaints.errors, ElementsAre(HasSubstr("test/broken.json")));

    // Dropped at once, then given time for the thread to finish and frames for any news to arrive.
    // The count must stay at 3.
    preloadLayouts({"test/probe", "test/probe"}).reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    step(3);
    EXPECT_EQ(onMainThread.size(), 3U);
}

TEST_F(Popups, AKeptScreenTakesTheNewLanguageAtItsNextOpening) {
    // Appends the language number to each text. The result "X4" carries one number only, so the
    // new text is made from the layout's own and not from the one translated before.
    const Subscription translator =
        useTranslator([](const std::string& text) { return text + std::to_string(qz.lang); });
    add(kFirst);
    open(kFirst);
    pop.CloseAll();
    qz.lang = 4;
    open(kFirst);
    EXPECT_EQ(pop.getDialog(kFirst)->child<Button>("close").text(), "X4");
}

// Keeps the press while it holds something of its own, as a screen with an inner panel does.
class Holding : public Screen {
public:
    // Starts both values afresh, since a kept screen is the same object in each opening.
    void onShowHolding(int /*argument*/) { returns = 0, holds = false; }
    // True means that the screen has used the press itself and stays open; false lets it close.
    bool onReturn() override {
        ++returns, ++returnsEver;
        return holds;
    }
    int returns = 0;
    bool holds = false;
    // Outlives the screen, which a press that closes it may free at once (the low-memory setting keeps none).
    static inline int returnsEver = 0;
};

// A way back that the layout marks goes back as the back key does, however deep inside named widgets it stands, and
// whatever it is; a button that is neither marked nor reached by its name is left to the screen.
TEST_P(PopupsOn, WhatTheLayoutMarksAsAWayBackGoesBackAsTheKeyDoes) {
    // Marks the backdrop and a button two levels down, and leaves the nested "close" button
    // unmarked.
    writeFileAtomically(files().home() / "layouts/test/marked.json", R"({"panel": "", "children": [
        {"panel": "shade", "inset": 0, "touch": true, "goesBack": true},
        {"column": "box", "w": 400, "top": 0, "touch": true, "children": [
          {"panel": "head", "h": 80, "children": [{"button": "x", "text": "X", "right": 0, "goesBack": true}]},
          {"button": "close", "text": "C"}]}]})");
    static constexpr ScreenKey<int> kMarked{"marked"};
    pop.add(kMarked, &Holding::onShowHolding, {.layout = "test/marked"});
    // Returns null if the screen is not showing, hence the assertion after each use. The pointer
    // is good only until the screen closes, so each round fetches it again.
    const auto opened = [this] {
        EXPECT_TRUE(pop.onShowPopDialog(kMarked, 0));
        wait(0.5F);
        return static_cast<Holding*>(pop.getShowing(kMarked));
    };

    Holding* screen = opened();
    ASSERT_TRUE(screen);
    tap(screen->child("box/close"));
    EXPECT_TRUE(pop.isShowing(kMarked)) << "an unmarked button that its name does not reach";
    EXPECT_EQ(screen->returns, 0);
    pop.CloseAll();

    for (const char* way : {"box/head/x", "shade"}) {
        SCOPED_TRACE(way);
        screen = opened();
        ASSERT_TRUE(screen);
        screen->holds = true;
        tap(screen->child(way));
        EXPECT_EQ(screen->returns, 1);
        EXPECT_TRUE(pop.isShowing(kMarked)) << "the screen kept the press";

        screen->holds = false;
        // Read from the static count because the tap below may free the screen along with its own
        // counter.
        const int before = Holding::returnsEver;
        tap(screen->child(way));
        EXPECT_EQ(Holding::returnsEver, before + 1);
        wait(0.5F);
        EXPECT_FALSE(pop.isShowing(kMarked));
        EXPECT_THAT(dd.onCallBack, IsEmpty()) << "its back key went with it";
    }
}

TEST_F(Popups, TheKitsBackButtonGoesBackWhateverItIsNamed) {
    // The kit's own back button is renamed here, so its name cannot be what makes it work.
    writeFileAtomically(files().home() / "layouts/test/titled.json", R"({"kit/screen": "", "back": "backbtn"})");
    static constexpr ScreenKey<int> kTitled{"titled"};
    pop.add(kTitled, &Holding::onShowHolding, {.layout = "test/titled"});
    ASSERT_TRUE(pop.onShowPopDialog(kTitled, 0));
    tap(pop.getDialog(kTitled)->child("backbtn"));
    wait(0.5F);
    EXPECT_EQ(pop.getDialog<Holding>(kTitled)->returns, 1);
    EXPECT_FALSE(pop.isShowing(kTitled));
}

TEST_F(Popups, TheBackKeyGoesToWhateverIsInFront) {
    usePhone(RunningPlatform::Android);
    const auto askedToQuit = [this] { return phone->wasCalled("showAndroidDialog 12"); };
    FakeMenu& menu = openFakeMenu();
    int presses = 0;
    const Subscription handler = regeditBackEvent([&] { ++presses; });

    // A menu still sliding in takes the press, and so does the HUD's dialog after it; neither may
    // reach the handler.
    menu.slidingIn = true;
    onReleasKey();
    menu.slidingIn = false;
    fakeHud->hasDialog = true;
    onReleasKey();
    EXPECT_EQ(presses, 0);
    // The test does not reset the dialog flag: the press before this one has dealt with the
    // dialog, so this one gets through to the handler.
    onReleasKey();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(askedToQuit());

    menu.setVisible(false);  // a handler, but nothing on show
    // With the menu hidden, the press passes the registered handler by and asks whether to quit.
    onReleasKey();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(askedToQuit());
}

}  // namespace
}  // namespace qelt::test
