// The tutorial's controller and its step layer, over a fake city and HUD, with steps of the tests' own.
#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/scene/touch_dispatcher.h"
#include "framework/life_cycle.h"
#include "framework/screen.h"
#include "game/guide/guide_control.h"
#include "game/guide/guide_layer.h"
#include "game/guide/guide_views.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tests/game/geometry.h"
#include "tests/support/fake_scene.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {
namespace {

constexpr Cmd kStepSave = 0x149;

class GuideTest : public ReaderFixture {
protected:
    GuideTest() {
        installGuideViews();
        scene().addChild(makeNode(), 21, GuideControl::kContainerTag);
        // The tests' own steps stand in for the config's table, and the entry finds a player at the first step.
        add({.id = 300, .sceneId = 1, .popname = "0", .datum = 1, .clickRect = "100|100|200|100", .nextId = 310});
        add({.id = 310, .sceneId = 1, .guideType = 1, .popname = "0", .nextId = 999});
        dd.myinfo.set("newbie", GuideControl::kFirstStep);
        guide().init();
        sent.clear();
    }

    static GuideControl& tutorial() { return guide(); }
    static void add(GuideStep step) { guide().addStep(std::move(step)); }
    static GuideStep& row(int id) { return *guide().find(id); }
    static void build(int bid, int level) {
        dd.mybuilds.append().set("pos", 100 + bid).set("bid", bid).set("level", level);
    }
    static StepLayer* layer() { return dynamic_cast<StepLayer*>(guide().stepLayer()); }

    // A check, and the frames of its drawing delay.
    bool checkAt(int step) {
        guide().resumeAt(step);
        const bool passed = tutorial().GuideCheck();
        wait(0.1F);
        return passed;
    }
    std::vector<Long> saves() const {
        std::vector<Long> steps;
        for (const Message& message : sent) {
            if (message.getCmd() == kStepSave) steps.push_back(message.fields().back().number);
        }
        return steps;
    }
};

TEST_F(GuideTest, ANewPlayerStartsAtTheFirstStepAndAnEndedOneStaysOver) {
    struct Case {
        Long saved;
        int step;
        bool over;
    };
    for (const auto [saved, step, over] :
         {Case{0, 1, false}, Case{300, 300, false}, Case{-999, -999, true}, Case{4242, 4242, true}}) {
        guide().restart();
        sent.clear();
        dd.myinfo.set("newbie", saved);
        EXPECT_EQ(tutorial().init(), over) << saved;
        EXPECT_EQ(tutorial().step(), step) << saved;
        EXPECT_EQ(saves(), saved == 0 ? std::vector<Long>{1} : std::vector<Long>{}) << saved;
    }
    EXPECT_EQ(dd.myinfo["newbie"], 4242);
    guide().GuideIsOver();
    tutorial().init();
    EXPECT_EQ(tutorial().step(), GuideControl::kSkipped);
    EXPECT_FALSE(checkAt(300));
}

TEST_F(GuideTest, APassedStepHoldsTheScreenUntilItIsDrawnAndRefusesFurtherChecks) {
    guide().resumeAt(300);
    EXPECT_TRUE(tutorial().GuideCheck());
    EXPECT_TRUE(tutorial().isMaskShowing());
    EXPECT_FALSE(director().touches().movesEnabled());
    EXPECT_FALSE(tutorial().GuideCheck());
    wait(0.1F);
    EXPECT_FALSE(tutorial().isMaskShowing());
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->drawnStep(), 300);
    EXPECT_EQ(layer()->hole(), (Rect{100, 100, 200, 100}));
    // A refused check changes nothing, not even the mask.
    EXPECT_FALSE(tutorial().GuideCheck());
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_TRUE(tutorial().inGuide());
}

TEST_F(GuideTest, TouchesReachOnlyTheHoleOfAPointingStep) {
    const Scope releases = listenToNativeEvents();
    ASSERT_TRUE(checkAt(300));
    bool tapped = false;
    auto& button = scene().add<Widget>();
    button.setTouchable(true);
    button.setSize({720, 1280});
    button.onTap([&] { tapped = true; });
    tap(Vec2{500, 500});
    EXPECT_FALSE(tapped);
    tutorial().checkNextGuide();  // the touch outside the hole is not taken for one on its control
    EXPECT_EQ(tutorial().step(), 300);
    tap(Vec2{150, 150});
    EXPECT_TRUE(tapped);
    // The button's release moved the tutorial on, and the mask holds the screen until the next check.
    EXPECT_EQ(tutorial().step(), 310);
    EXPECT_TRUE(tutorial().isMaskShowing());
    EXPECT_FALSE(layer()->covers({500, 500}));
}

// A job's end ends the waiting step that is drawn; once a tap in its hole has moved the tutorial on, the same end
// moves nothing, which would otherwise jump the next step away.
TEST_F(GuideTest, AJobsEndMovesOnlyTheWaitingStepThatIsDrawn) {
    const Scope releases = listenToNativeEvents();
    add({.id = 1360,
         .sceneId = 1,
         .popname = "0",
         .waitime = 1,
         .datum = 1,
         .clickRect = "100|100|200|100",
         .nextId = 1370});
    add({.id = 1350,
         .sceneId = 1,
         .popname = "0",
         .waitime = 1,
         .datum = 1,
         .clickRect = "100|100|200|100",
         .nextId = 1370});
    add({.id = 1370, .sceneId = 1, .popname = "0", .nextId = 999});
    ASSERT_TRUE(checkAt(1360));
    tutorial().checkDelay();
    EXPECT_EQ(tutorial().step(), 1400) << "the drawn step's jump";

    ASSERT_TRUE(checkAt(1350));
    auto& button = scene().add<Widget>();
    button.setTouchable(true);
    button.setSize({720, 1280});
    tap(Vec2{150, 150});
    ASSERT_EQ(tutorial().step(), 1370);
    tutorial().checkDelay();
    EXPECT_EQ(tutorial().step(), 1370);
}

TEST_F(GuideTest, AStepWithNowhereToBeDrawnGivesTheScreenBack) {
    scene().removeChildByTag(GuideControl::kContainerTag);
    EXPECT_FALSE(checkAt(300));
    EXPECT_FALSE(tutorial().inGuide());
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_TRUE(director().touches().movesEnabled());
}

TEST_F(GuideTest, LevelRulesMoveTheTutorialOrHoldIt) {
    add({.id = 1380, .sceneId = 1, .popname = "0", .nextId = 999});
    add({.id = 1360, .sceneId = 1, .popname = "0", .nextId = 999});
    add({.id = 1400, .sceneId = 1, .popname = "0", .nextId = 999});
    add({.id = 800, .sceneId = 1, .popname = "0", .factorType = 1, .factorId = 1, .factorLv = 3, .nextId = 999});
    add({.id = 1005, .sceneId = 1, .popname = "0", .nextId = 999});
    build(1, 5);
    EXPECT_TRUE(checkAt(1380));  // it asks for a level of exactly 4
    tutorial().stopGuide();
    EXPECT_FALSE(checkAt(1360));
    EXPECT_EQ(tutorial().step(), 1400);
    EXPECT_FALSE(checkAt(800));
    EXPECT_EQ(tutorial().step(), 1005);
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_TRUE(director().touches().movesEnabled());
}

// With wood enough for the fourth headquarters level, the wood lesson's step draws the next one at once, on the
// page that is already open.
TEST_F(GuideTest, TheWoodStepPassedByDrawsTheUpgradeStepAtOnce) {
    add({.id = 1200,
         .sceneId = 1,
         .popname = "0",
         .factorType = 6,
         .factorLv = 3,
         .bid = 1,
         .key = 2013,
         .nextId = 1230});
    add({.id = 1350, .sceneId = 1, .popname = "0", .datum = 1, .clickRect = "100|100|200|100", .nextId = 1360});
    build(1, 3);
    build(5, 3);
    build(21, 2);
    build(27, 3);
    dd.wood(1'000'000);
    dd.mytools.upsert("tid", 2013).set("count", 2);
    EXPECT_FALSE(checkAt(1200));
    EXPECT_EQ(tutorial().step(), 1350);
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->drawnStep(), 1350);
}

// The fifth headquarters level's steps go on to the celebration once the level is there, and the VIP pass's step
// is passed over without a pass or with a VIP period already running.
TEST_F(GuideTest, TheFifthLevelAndThePassStepsMoveOnWhenThereIsNothingToShow) {
    for (const int id : {5020, 5040, 6015}) {
        add({.id = id, .sceneId = 1, .popname = "0", .nextId = 999});
    }
    row(6015).factorType = 4;
    row(6015).factorId = 1;
    row(6015).factorLv = 5;
    build(1, 4);
    EXPECT_TRUE(checkAt(5040));  // still building
    tutorial().stopGuide();
    EXPECT_FALSE(checkAt(6015));  // no pass
    EXPECT_EQ(tutorial().step(), 9000);

    dd.mytools.upsert("tid", 11105).set("count", 1);
    EXPECT_TRUE(checkAt(6015));
    tutorial().stopGuide();
    dd.mylists.append().set("type", 12).set("end", 1000);
    EXPECT_FALSE(checkAt(6015));
    EXPECT_EQ(tutorial().step(), 9000);

    dd.mybuilds.row(1).set("level", 5);
    for (const int step : {5020, 5040}) {
        EXPECT_FALSE(checkAt(step));
        EXPECT_EQ(tutorial().step(), 5045) << step;  // no building menu stands open
    }
    EXPECT_FALSE(tutorial().isMaskShowing());
}

// The barracks' screen stands within the building menu, whose own rise ends after it and so makes the menu the view.
TEST_F(GuideTest, AStepOnABuildingsOwnScreenPassesWhileTheMenuShowsIt) {
    add({.id = 620, .sceneId = 1, .guideType = 1, .popname = "barrackLayer", .nextId = 999});
    FakeMenu& menu = openFakeMenu();
    const auto list = makeNode<Screen>();
    list->setPanelName("buildsListLayer");
    const auto barracks = makeNode<Screen>();
    barracks->setPanelName("barrackLayer");
    menu.addChild(barracks);
    menu.hosted = Handle<Node>(barracks);

    tutorial().resumeAt(620);
    barracks->setVisible(false);
    tutorial().viewShown(Handle<Node>(list));
    EXPECT_FALSE(tutorial().inGuide());
    barracks->setVisible(true);
    const auto other = makeNode<Screen>();  // another screen over the menu
    tutorial().viewShown(Handle<Node>(other));
    EXPECT_FALSE(tutorial().inGuide());
    tutorial().viewShown(Handle<Node>(list));
    EXPECT_TRUE(tutorial().inGuide());
    wait(0.1F);
    EXPECT_EQ(tutorial().shownView(), barracks.get());
}

TEST_F(GuideTest, AStepPassesOnceUnlessItEndsAStage) {
    ASSERT_TRUE(checkAt(300));
    tutorial().waitEnded(300);  // as a wait that ends back on the same step would leave it
    EXPECT_FALSE(checkAt(300));
    row(300).step = 1;
    EXPECT_TRUE(checkAt(300));
}

TEST_F(GuideTest, APlotGivenToTheCheckAnchorsTheStep) {
    guide().resumeAt(300);
    EXPECT_TRUE(tutorial().GuideCheck(402));
    EXPECT_EQ(row(300).mapPos, 402);
}

TEST_F(GuideTest, AnInGameRestartGivesTheScreenBack) {
    ASSERT_TRUE(checkAt(300));
    tutorial().stopGuide();
    EXPECT_FALSE(tutorial().stepLayer());
    EXPECT_FALSE(tutorial().inGuide());
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_TRUE(director().touches().movesEnabled());
    EXPECT_TRUE(checkAt(300));  // the resumed step is not taken for a repeat
}

TEST_F(GuideTest, APositionAnswerPlacesTheCellAndARefusalLeavesTheMap) {
    const Ref<FakeWorld> world = makeNode<FakeWorld>();
    scene().addChild(world);
    dd.worldLayer = world;

    ASSERT_TRUE(checkAt(300));
    tutorial().QueryMinePos();
    pump(Message(0x104b, Code(1)));
    EXPECT_TRUE(world->calls.empty());  // the map stays where it is
    EXPECT_FALSE(tutorial().stepLayer());
    EXPECT_FALSE(tutorial().inGuide());
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_EQ(tutorial().step(), 300);
    EXPECT_FALSE(tutorial().playerCell());

    ASSERT_TRUE(checkAt(300));
    tutorial().QueryMinePos();
    pump(Message(0x104b, Code(0), Long(4242)));
    EXPECT_EQ(world->calls, Calls{"placeGidAt 4241 360 420"});  // mid-width, above the bottom bar
    EXPECT_EQ(tutorial().playerCell(), 4242);
    EXPECT_EQ(tutorial().step(), 310);
    EXPECT_TRUE(tutorial().inGuide());  // the next step is on its way
}

// The intro's speakers show in the text box as portraits 1 to 3, at x 30, 50 or 300 and 10 under the figure's place;
// the first step a layer draws shows the first speaker's, whoever speaks.
TEST_F(GuideTest, TheIntrosPortraitsStandAt30Or50Or300) {
    for (const auto& [id, portrait] : {std::pair{50, 3}, {51, 2}, {52, 3}, {53, 1}}) {
        add({.id = id,
             .sceneId = 1,
             .guideType = 1,
             .popname = "0",
             .datum = 1,
             .bid = portrait,
             .guideInfo = "Hello",
             .infoRect = "0|300|720|200",
             .nextId = id + 1});
    }
    add({.id = 54, .sceneId = 1, .guideType = 1, .popname = "0", .nextId = 310});
    ASSERT_TRUE(checkAt(50));
    for (const float x : {30.0F, 50.0F, 300.0F, 30.0F}) {
        SCOPED_TRACE(tutorial().step());
        Node* holder = layer()->infoView()->findChild("nvren");
        ASSERT_TRUE(holder);
        const Node* picture = holder->findChild(Tag(102));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->position(), (Vec2{x, -10}));
        EXPECT_EQ(picture->anchor(), (Vec2{0, 0}));
        layer()->goNextGuide();
        tutorial().GuideCheck();
        wait(0.1F);
    }
}

// The mask is made before any step layer and outlives each one: every layer that stands gets its skip.
// The mask is made before the first step layer, so that layer keeps its own skip alone, which asks first; a mask
// made while a layer stands puts its own over it, which skips at once.
TEST_F(GuideTest, TheMasksSkipLiesOnlyInALayerThatStoodWhenTheMaskWasMade) {
    tutorial().ShowMaskLayer(true);
    Node* mask = fakeHud->findChild("guidemask");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->screenBounds(), (Rect{0, 0, float(qz.width), float(qz.height)})) << "over the whole screen";
    EXPECT_EQ(mask->zOrder(), 654321);
    EXPECT_FALSE(layer());
    ASSERT_TRUE(checkAt(300));
    Node* skips = layer()->infoView();
    ASSERT_TRUE(skips);
    const auto maskSkips = [&] {
        return std::ranges::count(skips->children(), std::string("maskclose"), [](const auto& c) { return c->name(); });
    };
    tutorial().ShowMaskLayer(true);
    tutorial().ShowMaskLayer(false);
    EXPECT_EQ(maskSkips(), 0) << "the layer's own skip alone";
    EXPECT_EQ(skips->children().back()->name(), "close");

    // A new layer, as after a change of scene, has none either.
    tutorial().stopGuide();
    ASSERT_TRUE(checkAt(300));
    skips = layer()->infoView();
    EXPECT_EQ(maskSkips(), 0);

    // A mask made again while this layer stands.
    mask->removeFromParent();
    tutorial().ShowMaskLayer(true);
    tutorial().ShowMaskLayer(false);
    EXPECT_EQ(maskSkips(), 1);
    Node* maskSkip = skips->children().back().get();
    EXPECT_EQ(maskSkip->name(), "maskclose");
    EXPECT_EQ(maskSkip->zOrder(), 21);
    EXPECT_EQ(maskSkip->position(), (Vec2{90, 140})) << "where the layer's own stands";
    skips->setVisible(true);
    skips->setPosition(10, 300);
    tap(*maskSkip);
    EXPECT_TRUE(tutorial().isOver());
    EXPECT_EQ(tutorial().step(), GuideControl::kSkipped);
    EXPECT_EQ(saves(), std::vector<Long>{-999});
    EXPECT_EQ(dd.myinfo["newbie"], -999);
    EXPECT_FALSE(tutorial().isMaskShowing());
    EXPECT_TRUE(director().touches().movesEnabled());
}

// A step as wide as the task bar frames the bar to its right end, builds that frame once and builds it again only
// when the bar changes its width: a frame built afresh every frame never shows past its first picture.
TEST_F(GuideTest, TheTaskBarsFrameFollowsTheBarsWidthAndOtherwiseStays) {
    FakeHud& hud = showFakeHud();
    Widget& bar = hud.add<Widget>();
    hud.tip = &bar;
    bar.setPosition(40, 230);
    bar.setSize({300, 70});
    add({.id = 250, .sceneId = 1, .popname = "0", .datum = 1, .clickRect = "8|222|392|80", .key = -4, .nextId = 999});
    ASSERT_TRUE(checkAt(250));
    EXPECT_EQ(layer()->hole(), (Rect{8, 222, 332, 80}));
    const Handle<Node> frame(layer()->child(Tag(222)));
    wait(0.5F);
    EXPECT_EQ(frame.get(), layer()->findChild(Tag(222))) << "kept while the bar keeps its width";

    bar.setSize({400, 70});
    wait(0.1F);
    EXPECT_EQ(layer()->hole(), (Rect{8, 222, 432, 80}));
    EXPECT_FALSE(frame.get());
    EXPECT_TRUE(layer()->findChild(Tag(222)));
}

// The zombie field, as far as the step layer asks.
class FakeField : public Node, public SceneLayer {
public:
    Node& node() override { return *this; }
    SceneKind kind() const override { return SceneKind::Pve; }
};

using GuideAtHeights = AtPhoneHeights<GuideTest>;

// Where a step stands on a phone of either height: counted from the top edge for datum 0, a world step's hole over
// the middle of the map between the bars, a zombie step's hole lowered by half of what the screen has over 1280, and
// the skip's warning 100 over the screen's middle; the dim covers the screen below the layout, the frame above it.
TEST_P(GuideAtHeights, StepsStandByTheScreensHeight) {
    const float h = float(height());
    // A part of the layer's layout.
    const auto part = [this](std::string_view name) -> Node& {
        for (const auto& child : layer()->content().children())
            if (Node* found = child->findChild(name)) return *found;
        throw std::out_of_range(std::string(name));
    };
    add({.id = 320,
         .sceneId = 1,
         .popname = "0",
         .datum = 0,
         .arrowPos = "300|100|5",
         .clickRect = "10|200|100|50",
         .nextId = 999});
    ASSERT_TRUE(checkAt(320));
    EXPECT_EQ(layer()->hole(), (Rect{10, h - 200, 100, 50}));
    EXPECT_EQ(part("img_arrow").position(), (Vec2{300, h - 100}));
    // The dim over the whole screen under the layout, the frame round the hole over it.
    const Node& dim = layer()->child(Tag(10001));
    EXPECT_EQ(dim.screenBounds(), (Rect{0, 0, 720, h}));
    EXPECT_EQ(dim.zOrder(), -1);
    EXPECT_EQ(layer()->child(Tag(222)).zOrder(), 1);

    const Ref<FakeWorld> world = makeNode<FakeWorld>();
    scene().addChild(world);
    dd.worldLayer = world;
    add({.id = 840, .sceneId = 1, .popname = "0", .datum = 1, .clickRect = "488|0|96|60", .nextId = 999});
    layer()->goNextGuide();
    ASSERT_TRUE(checkAt(840));
    EXPECT_EQ(layer()->hole(), (Rect{488, 214 + (h - 214 - 112) / 2 + 30, 96, 60}));
    dd.worldLayer.reset();

    const Ref<FakeField> field = makeNode<FakeField>();
    scene().addChild(field);
    dd.pveLayer = Handle<SceneLayer>(*field);
    add({.id = 2010, .sceneId = 1, .popname = "0", .datum = 1, .clickRect = "300|500|120|120", .nextId = 999});
    layer()->goNextGuide();
    ASSERT_TRUE(checkAt(2010));
    EXPECT_EQ(layer()->hole(), (Rect{300, 500 - (1280 - h) / 2, 120, 120}));
    dd.pveLayer.reset();

    layer()->goNextGuide();
    ASSERT_TRUE(checkAt(320));
    Node* skip = layer()->infoView()->findChild("close");
    ASSERT_TRUE(skip);
    layer()->infoView()->setVisible(true);
    layer()->infoView()->setPosition(10, 300);
    if (Node* maskSkip = layer()->infoView()->findChild("maskclose")) maskSkip->setVisible(false);  // over this one
    tap(*skip);
    wait(1);
    const Node& sure = part("besure");
    ASSERT_TRUE(sure.isVisible());
    EXPECT_EQ(sure.screenBounds(), (Rect{0, 0, 720, h}));
    EXPECT_EQ(sure.child("warning").screenBounds().centre(), (Vec2{360, h / 2 + 100}));
}

INSTANTIATE_TEST_SUITE_P(Phones, GuideAtHeights, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
