/*
 * Builds small scenes by hand, moves them through frames, loop runs or input, and checks what came
 * of it. The fixture joins googletest to a stage that supplies the scene, the director, stepping
 * and taps; its helpers make named nodes and callbacks that append to one shared log, so many
 * tests compare that log, order included, with what should have happened. googletest builds a new
 * fixture for each test, so every log starts empty. Expected numbers mostly come from sixty frames
 * a second, and floats are compared with a small tolerance except where two routes must agree
 * exactly.
 */
#include "engine/gfx/hole_node.h"
#include "engine/gfx/sprite.h"
#include "tests/support/complaints.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::ElementsAre;

struct Scene : testing::Test, test::Stage {
    std::vector<std::string> log;

    // The local `Ref` ends with the call, so from then on it is the tree that keeps the node
    // alive. A caller who removes the node and still needs it must hold a `Ref` of its own.
    Node& named(Node& parent, const std::string& name, int z = 0) {
        const Ref<Node> node = makeNode();
        node->setName(name);
        parent.addChild(node, z);
        return *node;
    }
    // The text is copied into the callback but the log is reached through `this`, so a note may be
    // called at any time while the fixture lives.
    std::function<void()> note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }
    Node& listening(Node& parent, const std::string& name, Claim claim, int z = 0) {
        Node& node = named(parent, name, z);
        // Each callback builds its whole text once, here, and owns it: for a node named "a" the
        // log gets "a?", "a moved", "a ended" or "a cancelled".
        const auto says = [this, name](const char* what) {
            return [this, text = name + what](const Touch&) { log.push_back(text); };
        };
        // The comma writes the log entry first and then answers with the claim, so a node that
        // declines still shows in the log as having been asked.
        const auto began = [asked = says("?"), claim](const Touch& touch) { return asked(touch), claim; };
        node.setTouchListener({began, says(" moved"), says(" ended"), says(" cancelled")});
        return node;
    }
    // Half a frame in, a wait of 0.1 s begins; the frames on which it began and ended are noted, and the loop quits
    // when it ends, or after a second at the latest.
    void waitATenthFromHalfAFrame(std::uint64_t& began, std::uint64_t& ended) {
        // The callbacks run long after this function has returned. They write through `began` and
        // `ended` to the caller's own variables, which must therefore outlive the loop. The handle
        // is released because dropping the temporary must not take the job with it.
        director()
            .scheduler()
            .after(kFrameSeconds / 2,
                   [&] {
                       began = director().frame();
                       performWithDelay(
                           scene(),
                           [&] {
                               ended = director().frame();
                               director().quit();
                           },
                           0.1F);
                   })
            .release();
        // Without this second job, a wait that never ended would leave `run` looping and hang the
        // test instead of failing it.
        director().scheduler().after(1, [] { director().quit(); }).release();
    }
};

TEST_F(Scene, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Node& node = scene().add();
    node.setSize({100, 50});
    node.setAnchor(kAnchorCentre);
    node.setPosition(300, 200);
    node.setScale(2);
    node.setRotation(90);
    // The anchor of a 100 by 50 node is at (50, 25), so this point lies (50, 0) from it. Doubled
    // that is (100, 0), turned 90 degrees clockwise with y upwards it is (0, -100), and from (300,
    // 200) it lands on (300, 100). The next line goes the other way: (50, 100) turns back to
    // (-100, 50), halves to (-50, 25) and gives (0, 50).
    EXPECT_LT((node.toScreen({100, 25}) - Vec2{300, 100}).length(), 0.01);
    EXPECT_LT((node.toLocal({350, 300}) - Vec2{0, 50}).length(), 0.01);
    // A scale of zero cannot be inverted, so no local point answers to a screen point, and even
    // the node's own position must count as outside.
    node.setScale(0);
    EXPECT_FALSE(node.containsScreenPoint({300, 200}));
}

TEST_F(Scene, LookUpGoesOnlyWhereItIsToldAndIsLoudAboutMistakes) {
    Node& icon = named(named(scene(), "top"), "icon");
    // A tag above 32 bits, which would come out as zero if it were narrowed anywhere on the way.
    icon.setTag(1LL << 40);
    // A bare name is looked for among direct children only; a grandchild needs a path with a slash
    // or a second call.
    EXPECT_EQ(scene().findChild("icon"), nullptr);
    EXPECT_EQ(&scene().child("top/icon"), &icon);
    EXPECT_EQ(&scene().child("top").child(1LL << 40), &icon);
    // Both mistakes throw: "top" exists but is a plain node, not a `Sprite`, and `icon` already
    // has a parent.
    EXPECT_THROW(scene().child<Sprite>("top"), Error);
    EXPECT_THROW(scene().addChild(icon.shared_from_this()), Error);
}

TEST_F(Scene, EventsComeOnceEvenWhenListenersChangeTheTree) {
    using enum NodeEvent;
    const Ref<Node> layer = makeNode();
    std::vector<NodeEvent> late;
    // Declared after `layer` and `late`, so it is destroyed before them, and the connections it
    // holds go before the things their callbacks refer to.
    Scope scope;
    scope.add(layer->listen([&](NodeEvent event) {
        // The layer removes itself while it is already being detached. The child must still hear
        // one `Exit`, then the `Cleanup` that removal brings, and neither twice.
        if (event == Exit) layer->removeFromParent();
        if (event != Enter) return;
        // The child joins while its parent is in the middle of `Enter`. It could be told to enter
        // both by `addChild` and by the walk that is under way, yet `late` must hold a single
        // `Enter`.
        const Ref<Node> child = makeNode();
        scope.add(child->listen([&](NodeEvent heard) { late.push_back(heard); }));
        layer->addChild(child);
    }));
    scene().addChild(layer);
    layer->detach();
    EXPECT_THAT(late, ElementsAre(Enter, EnterFinished, ExitStarted, Exit, Cleanup));
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Scene, ASceneIsReplacedOnTheNextFrameAndNodesLastUntilTheFrameEnds) {
    // A `Handle` does not keep its node alive: it turns false once the old scene is gone, which is
    // how the test sees the node's end.
    const Handle<Node> old = named(scene(), "old");
    const Ref<Node> next = makeNode();
    director().replaceScene(next);
    EXPECT_TRUE(old->isRunning());
    step();
    EXPECT_EQ(&scene(), next.get());
    EXPECT_FALSE(old);

    // A name this long has its characters on the heap, so reading it from a node destroyed too
    // early would touch freed memory rather than bytes that happen to be left in place.
    Node& doomed = named(scene(), "a name too long to be stored in place");
    doomed.removeFromParent();
    EXPECT_EQ(doomed.name(), "a name too long to be stored in place");
}

TEST_F(Scene, DetachingPausesActionsAndRemovingEndsThem) {
    Node& layer = scene().add();
    performWithDelay(layer.add(), note("fired"), 1);
    // Detaching keeps the action with its second still to run, and `held` keeps the branch alive
    // outside the tree. Two seconds there count for nothing; one second after it is added again,
    // the action fires.
    const Ref<Node> held = layer.detach();
    wait(2);
    EXPECT_TRUE(log.empty());
    scene().addChild(held);
    wait(1);
    EXPECT_THAT(log, ElementsAre("fired"));

    performWithDelay(*held->children().front(), note("never"), 1);
    // Unlike `detach`, this ends the actions of the whole branch, so adding it back does not
    // revive the wait on the child.
    held->removeFromParent();
    scene().addChild(held);
    wait(2);
    EXPECT_THAT(log, ElementsAre("fired"));
}

TEST_F(Scene, TimersKeepTheirBeatButNeverCatchUp) {
    int slow = 0, fast = 0, global = 0;
    // Hidden on purpose: timers must go on counting on a node that is not drawn.
    scene().setVisible(false);
    schedule(
        scene(), [&] { ++slow; }, 0.11F);
    schedule(
        scene(), [&] { ++fast; }, 0.01F);
    const auto timer = director().scheduler().every(0.11F, [&] { ++global; });
    director().scheduler().after(1, note("once")).release();
    step(6);
    EXPECT_EQ(slow + global, 0);
    // Together with the six frames before, this makes 660 frames, or 11 s. An interval of 0.11 s
    // is 6.6 frames, so 100 beats fit only if each beat carries its remainder on; rounding up to 7
    // frames would give 94. The 0.01 s timer is shorter than a frame and fires once in each, hence
    // 660.
    step(654);
    EXPECT_THAT((std::array{slow, global, fast}), ElementsAre(100, 100, 660));
    // The director's `step` takes seconds, the fixture's a number of frames. One frame of 5 s
    // spans some 45 intervals but yields a single beat, and the ordinary frame after it brings
    // none of the missed ones; only the fast timer beats in both.
    director().step(5);
    step();
    EXPECT_THAT((std::array{slow, global, fast}), ElementsAre(101, 101, 662));
    EXPECT_THAT(log, ElementsAre("once"));
}

// The window's loop: the thread wakes to one frame a little late, and a wait begun on it still ends six frames later.
TEST_F(Scene, TheLoopStepsEachFrameFromTheMomentItWasPlannedFor) {
    struct LateClock final : Director::LoopClock {
        Moment current{};
        int wakes = 0;
        Moment now() override { return current; }
        void sleepUntil(Moment moment) override {
            // The first sleep comes before frame 2, on which the wait begins. Were frames timed
            // from the real wake-up, the next six would span about 99.5 ms, short of 0.1 s, and
            // the wait would need a seventh.
            current = moment + (++wakes == 1 ? std::chrono::microseconds(500) : std::chrono::microseconds(0));
        }
    } clock;
    std::uint64_t began = 0, ended = 0;
    waitATenthFromHalfAFrame(began, ended);
    director().run(clock);
    EXPECT_EQ(began, 2U);
    EXPECT_EQ(ended, began + 6);
}

// A frame that runs two and a half frames long: the next begins at once, planned for the last moment of the grid that
// has passed, so that every later frame stays on the grid and a wait of 0.1 s begun before it still ends six frames on.
TEST_F(Scene, TheLoopKeepsItsGridOfFramesAfterALongFrame) {
    using std::chrono::microseconds;
    static constexpr microseconds kPeriod{1'000'000 / 60};
    struct LongFrameClock final : Director::LoopClock {
        Moment current{};
        std::vector<Moment> planned{current};  // by frame, from the first
        Moment now() override { return current; }
        void sleepUntil(Moment moment) override {
            planned.push_back(moment);
            // The third frame is due at 2 periods but wakes at 4.5. The next is then planned for
            // 4, which has passed, and `max` keeps the clock from running backwards. The plan
            // reads 0, 1, 2, 4, 5, 6, 7, so a wait begun at 1 ends at 7: six periods, though only
            // five frames later.
            current = std::max(current, moment) + (planned.size() == 3 ? kPeriod * 5 / 2 : microseconds(0));
        }
    } clock;
    std::uint64_t began = 0, ended = 0;
    waitATenthFromHalfAFrame(began, ended);
    const std::uint64_t before = director().frame();
    director().run(clock);
    // If the wait never ended, `ended` would still be 0 and the subtraction in `plannedFor` would
    // wrap round, so the test stops here.
    ASSERT_GT(ended, began);
    for (const auto moment : clock.planned) EXPECT_EQ((moment - clock.planned.front()) % kPeriod, microseconds(0));
    const auto plannedFor = [&](std::uint64_t frame) { return clock.planned.at(frame - before - 1); };
    EXPECT_EQ(plannedFor(began) - clock.planned.front(), kPeriod);
    EXPECT_EQ(plannedFor(ended) - plannedFor(began), kPeriod * 6);
}

TEST_F(Scene, AFramesLastJobsComeAfterItsTimers) {
    // Registered first and still expected last: the order comes from the kind of job, not from
    // when it was added.
    const auto last = director().scheduler().eachFrameLast(note("last"));
    const auto first = director().scheduler().eachFrame([this](float) { log.push_back("first"); });
    performWithDelay(scene(), note("timer"), kFrameSeconds);
    step();
    EXPECT_THAT(log, ElementsAre("first", "timer", "last"));
}

TEST_F(Scene, StoppingFromInsideAnActionSparesChildrenAndWhatIsStartedAfter) {
    Node& node = scene().add();
    const auto restart = [&] {
        // This ends the very sequence that is calling it, so "rest" never comes, and "sibling"
        // goes before its turn. The run started on the next line is not swept up with them, but
        // waits for the following frame.
        node.stopAllActions();
        node.run(act::call(note("new")));
    };
    node.run(act::sequence(act::call(restart), act::call(note("rest"))));
    node.run(act::call(note("sibling")));
    node.add().run(act::call(note("child")));
    step();
    EXPECT_THAT(log, ElementsAre("child"));
    step();
    EXPECT_THAT(log, ElementsAre("child", "new"));
}

TEST_F(Scene, NodesThatFallIdleLeaveTheFrameAndCanComeBack) {
    Node& early = scene().add();
    Node& steady = scene().add();
    Node& other = scene().add();
    early.run(act::moveTo(0.1F, {10, 0}));
    int beats = 0;
    schedule(
        steady, [&] { ++beats; }, 0.1F);
    other.run(act::delay(5), 7);
    other.run(act::delay(5));
    // After 0.2 s one node stops a run on another. Of the two long delays only the one tagged 7
    // may go; its neighbour must stay.
    steady.run(act::sequence(act::delay(0.2F), act::call([&] { other.stopActionByTag(7); })));
    wait(0.5F);
    EXPECT_EQ(early.actionCount(), 0U);
    EXPECT_EQ(early.position(), (Vec2{10, 0}));
    EXPECT_FALSE(other.hasActionWithTag(7));
    EXPECT_EQ(other.actionCount(), 1U);

    // The node had nothing left to do and must wake again, moving on from (10, 0) to (10, 10).
    // Meanwhile the steady timer makes 10 beats in the two half seconds, undisturbed by nodes
    // leaving and returning.
    early.run(act::moveBy(0.1F, {0, 10}));
    wait(0.5F);
    EXPECT_LT((early.position() - Vec2{10, 10}).length(), 0.01);
    EXPECT_EQ(beats, 10);
}

// Nodes advance in the order they woke, each with its actions and then its update. A node woken during the frame
// waits for the next, and so does a run started on a node that the frame has passed, which then keeps its own place.
TEST_F(Scene, AFrameAdvancesEachNodeInTurnInTheOrderTheyWoke) {
    Node& first = scene().add();
    Node& second = scene().add();
    Node& third = scene().add();
    first.scheduleUpdate([this](float) { log.push_back("first's update"); });
    second.run(act::call([&] {
        log.push_back("second acts");
        second.scheduleUpdate([this](float) { log.push_back("second's update"); });
        third.scheduleUpdate([this](float) { log.push_back("third's update"); });
        first.run(act::call(note("first acts late")));
    }));
    first.run(act::call(note("first acts")));
    // A frame and a half ends within the second frame. This run was started before "first acts
    // late", so it comes ahead of it there.
    first.run(act::sequence(act::delay(kFrameSeconds * 1.5F), act::call(note("first acts again"))));
    step();
    EXPECT_THAT(log, ElementsAre("first acts", "first's update", "second acts", "second's update"));
    log.clear();
    step();
    EXPECT_THAT(
        log, ElementsAre("first acts again", "first acts late", "first's update", "second's update", "third's update"));
}

// A node's own turn rides on its last run: it keeps its place among the others when that run ends, is stopped, or is
// joined by another, and the node leaves the frame once it has nothing left to do.
TEST_F(Scene, ANodesTurnOutlivesTheRunsThatCarryIt) {
    Node& mover = scene().add();
    Node& other = scene().add();
    mover.run(act::moveTo(2 * kFrameSeconds, {10, 0}));
    mover.scheduleUpdate([this](float) { log.push_back("mover"); });
    other.scheduleUpdate([this](float) { log.push_back("other"); });
    // The move ends on the second frame, which leaves this delay as the node's last run, and
    // stopping it later leaves only the update. Through both changes "mover" must stay ahead of
    // "other".
    mover.run(act::delay(1), 7);
    step(3);
    EXPECT_EQ(mover.position(), (Vec2{10, 0}));
    EXPECT_EQ(mover.actionCount(), 1U);
    mover.stopActionByTag(7);
    other.run(act::call(note("other acts")));
    step();
    EXPECT_THAT(log, ElementsAre("mover", "other", "mover", "other", "mover", "other", "mover", "other acts", "other"));
    log.clear();
    mover.unscheduleUpdate();
    other.run(act::delay(kFrameSeconds));
    other.run(act::call(note("other acts again")));
    step(2);
    EXPECT_THAT(log, ElementsAre("other acts again", "other", "other"));
    other.removeFromParent();
    log.clear();
    step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(mover.actionCount(), 0U);
}

// Runs that lose their node in the middle of a pass are not advanced again, whether they come before or after the run
// that removes it, and what the frame goes on to start waits for the next. A call straight after `removeSelf` still
// happens, and nothing after it.
TEST_F(Scene, ANodeRemovedInTheMiddleOfAFrameStopsThereAndTheOthersGoOn) {
    const Ref<Node> held[] = {makeNode(), makeNode(), makeNode()};  // which outlive their removal
    for (const Ref<Node>& node : held) scene().addChild(node);
    Node& first = *held[0];
    Node& second = *held[1];
    Node& third = *held[2];
    first.run(act::call(note("first")));
    first.run(act::sequence(act::delay(0.5F), act::call(note("first, never"))));
    first.run(act::moveTo(1, {60, 0}));
    second.run(act::call([&] {
        log.push_back("second");
        first.removeFromParent();
        third.removeFromParent();
        second.run(act::call(note("second's next")));
        // After the node has removed itself, "its last word" still comes because it takes no time;
        // the delay behind it would need another frame, which a removed node does not get.
        second.run(act::sequence(act::call(note("second leaves")), act::removeSelf(), act::call(note("its last word")),
                                 act::delay(0.1F), act::call(note("never"))));
    }));
    third.run(act::call(note("third, never")));
    third.run(act::moveTo(1, {60, 0}));
    step();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    EXPECT_EQ(first.actionCount(), 0U);
    EXPECT_EQ(third.actionCount(), 0U);
    EXPECT_EQ(third.position(), (Vec2{}));
    wait(0.5F);
    EXPECT_THAT(log, ElementsAre("first", "second", "second's next", "second leaves", "its last word"));
    EXPECT_TRUE(scene().children().empty());
    EXPECT_EQ(second.actionCount(), 0U);
}

TEST_F(Scene, ATimerOutlivesACallbackThatThrows) {
    test::Complaints complaints;
    schedule(
        scene(), [] { throw Error("oops"); }, 1);
    wait(2);
    // Two errors in two seconds show that the callback was called again after its first throw.
    EXPECT_EQ(complaints.errors.size(), 2U);
}

TEST_F(Scene, ActionsPassThroughTheRightPlaces) {
    using namespace act;
    const Action out = sequence(moveBy(0.5F, {100, 0}), easeIn(moveBy(0.5F, {0, 100}), 2));
    const struct {
        Action action;
        float seconds;
        Vec2 expected;
    } cases[] = {
        {out, 0.75F, {100, 25}},
        {reverse(out), 0.25F, {0, -75}},
        {repeat(out, 3), 5, {300, 300}},
        {forever(moveBy(0.11F, {11, 0})), 2, {200, 0}},
        {parallel(moveBy(1, {100, 0}), moveBy(0.25F, {0, 40})), 0.5F, {50, 40}},
        {backOut(act::moveTo(1, {100, 0})), 0.5F, {108.77F, 0}},
        {expoOut(backOut(act::moveTo(1, {100, 0}))), 1, {100, 0}},
        {splineTo(1, {{0, 0}, {30, 70}, {100, 0}}), 0.5F, {30, 70}},
        {sequence(delay(0.1F), act::moveTo(0, {5, 5}), removeSelf(), act::moveTo(1, {})), 1, {5, 5}},
    };
    for (const auto& [action, seconds, expected] : cases) {
        const Ref<Node> node = makeNode();
        scene().addChild(node);
        node->run(action);
        wait(seconds);
        EXPECT_LT((node->position() - expected).length(), 0.05) << "case " << scene().children().size();
    }
}

// A move run on its own is made by the frame's pass, without its step; inside a sequence its step makes it. Both
// land on the same floats in every frame, and end on the same one, however the frames fall.
TEST_F(Scene, AMoveOnItsOwnGoesExactlyWhereItsStepWould) {
    const struct {
        float seconds;
        std::vector<float> frames;
    } cases[] = {
        {1, std::vector<float>(70, kFrameSeconds)}, {0.3F, {0.07F, 0.2F, 0.0299F, 0.5F, 0.1F}},
        {0, {kFrameSeconds, kFrameSeconds}},        {-1, {kFrameSeconds, kFrameSeconds}},
        {1e6F, std::vector<float>(12, 1e5F)},
    };
    for (const auto& [seconds, frames] : cases) {
        Node& alone = scene().add();
        Node& stepped = scene().add();
        for (Node* node : {&alone, &stepped}) node->setPosition(3.7F, -12.1F);
        alone.run(act::moveTo(seconds, {101.3F, 47.9F}));
        stepped.run(act::sequence(act::moveTo(seconds, {101.3F, 47.9F})));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            director().step(frames[i]);
            ASSERT_EQ(alone.position(), stepped.position()) << seconds << " s, frame " << i;
            ASSERT_EQ(alone.actionCount(), stepped.actionCount()) << seconds << " s, frame " << i;
        }
        EXPECT_EQ(alone.position(), (Vec2{101.3F, 47.9F})) << seconds << " s";
    }
}

TEST_F(Scene, TouchesGoFrontToBackUntilSwallowed) {
    listening(scene(), "back", Claim::Take);
    Node& panel = listening(scene(), "panel", Claim::Swallow);
    listening(panel, "behind", Claim::Take, -1);
    listening(panel, "raised", Claim::Decline, 1);
    listening(panel, "front", Claim::Take);
    // Added after "front" at the same z, it would be asked before it and swallow the touch if it
    // could be seen. "behind" and "back" are not asked either, since the panel, which stands in
    // front of children with a negative z, swallows first.
    listening(panel, "hidden", Claim::Swallow).setVisible(false);
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("raised?", "front?", "panel?", "front ended", "panel ended"));
}

TEST_F(Scene, MovesCanBeSwitchedOffAndALeaverIsCancelled) {
    Node& node = listening(scene(), "a", Claim::Take);
    director().touches().setMovesEnabled(false);
    drag({0, 0}, {100, 0});
    director().touches().setMovesEnabled(true);
    press({0, 0});
    // It hears at once, while whatever handles it is still there, and of nothing after: its screen may be gone by the
    // time the finger lifts.
    node.removeFromParent();
    EXPECT_THAT(log, ElementsAre("a?", "a ended", "a?", "a cancelled"));
    step();
    release({50, 0});
    EXPECT_THAT(log, ElementsAre("a?", "a ended", "a?", "a cancelled"));
}

TEST_F(Scene, TouchesFallThroughAHole) {
    listening(scene(), "game", Claim::Swallow);
    auto& mask = scene().add<HoleNode>();
    // The hole spans 100 to 150 both ways, so the tap at 120 passes the shade and reaches the
    // game, while the one at 20 stops at the shade.
    mask.setHole({100, 100, 50, 50});
    listening(mask, "shade", Claim::Swallow);
    tap({120, 120});
    tap({20, 20});
    EXPECT_THAT(log, ElementsAre("game?", "game ended", "shade?", "shade ended"));
}

TEST_F(Scene, CustomEventsNestAndOneFailureStopsNobody) {
    test::Complaints complaints;
    auto& events = director().events();
    const auto a = events.listen("outer", [&](const std::string& data) {
        // The inner event is delivered in full before `emit` returns, so "x!" is logged before the
        // second outer listener hears "x". The throw that follows must not keep that listener from
        // its turn.
        events.emit("inner", data + "!");
        throw Error("oops");
    });
    const auto b = events.listen("outer", [&](const std::string& data) { log.push_back(data); });
    const auto c = events.listen("inner", [&](const std::string& data) { log.push_back(data); });
    events.emit("outer", "x");
    EXPECT_THAT(log, ElementsAre("x!", "x"));
    EXPECT_EQ(complaints.errors.size(), 1U);
}

TEST_F(Scene, EscapeIsTheBackKeyOnlyWhileNobodyTypes) {
    struct Sink final : TextSink {
        std::string heard;
        void textTyped(const std::string& text) override { heard += text; }
        void textComposed(const std::string&) override {}
        void keyPressed(Key) override { heard += "<key>"; }
        void focusLost() override { heard += "<lost>"; }
    } first, second;
    const auto back = director().backKey.connect(note("back"));
    auto firstFocus = director().focusText(first, {});
    director().handle(input::KeyPress{Key::Escape});
    auto secondFocus = director().focusText(second, {});
    // This handle is already out of date, as the focus has moved to `second`. Letting it go must
    // not take the focus away, or "hi" would be lost.
    firstFocus.reset();
    director().handle(input::Text{"hi"});
    secondFocus.reset();
    director().handle(input::KeyPress{Key::Escape});
    // `first` heard the key and lost its focus to another; `second` gave its own up and is told
    // nothing about it. Only the last Escape, with no sink in focus, counts as back.
    EXPECT_EQ(first.heard + second.heard, "<key><lost>hi");
    EXPECT_THAT(log, ElementsAre("back"));
}

}  // namespace
}  // namespace qelt
