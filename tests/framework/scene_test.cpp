// The cloud transition, the city's camera, the world's grid, and the small operations that screens share.
#include <SDL.h>

#include <set>

#include "engine/anim/skeleton.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/grid_node.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/sdl_painter.h"
#include "engine/ui/progress.h"
#include "framework/camera.h"
#include "framework/cloud.h"
#include "framework/edit_boxes.h"
#include "framework/leave_union.h"
#include "framework/upward/scene_switch.h"
#include "framework/view_helpers.h"
#include "framework/wating_layer.h"
#include "framework/world_grid.h"
#include "game/guide/guide_control.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/hero_bonus.h"
#include "state/tables/tables.h"
#include "tests/framework/scene_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr ScreenKey<> kPage{"page"};
struct Page : Screen {
    void onShow() {}
};

class Cloud : public SceneFixture {
protected:
    Cloud() {
        dd.myinfo = tables::myinfo();
        dd.myinfo.append().set("level", 3);
        dd.mybuilds = tables::mybuilds();
        scenes().runWorldScene = [this](std::optional<int> cell) {
            built.push_back(fmt::format("world {}", cell.value_or(0)));
            enterFakeWorld();
            yunOpen();
        };
        scenes().runCityScene = [](bool) {};
        scenes().runPveScene = [this] { built.push_back("pve"); };
        scenes().runBattleScene = [this](auto) { built.push_back("battle"); };
        pop.add(kPage, &Page::onShow, {.layout = kProbeLayout});
        pop.onShowPopDialog(kPage);
        fakeHud->masked = true;
    }

    bool isCloudy() { return scene().findChild(9988) && scene().child(9988).isVisible(); }

    Calls built;
};

TEST_F(Cloud, ClosesTheScreensAndBuildsTheSceneOnceItCovers) {
    yunClose(SceneKind::World, {.cell = 77});
    EXPECT_FALSE(pop.isShowing(kPage));
    EXPECT_TRUE(isCloudy());
    EXPECT_THAT(built, IsEmpty());
    EXPECT_EQ(fakeCity->zoom, 0.5F);

    wait(3);
    EXPECT_THAT(built, ElementsAre("world 77"));
    EXPECT_THAT(fakeHud->calls, Contains("closePublic 1"));
    EXPECT_FALSE(isCloudy());
}

// Where pictures are decoded on threads, the closed cloud waits for those that the change began to prepare, so that the
// new scene's first frame needn't upload them all.
TEST_F(Cloud, WaitsForTheScenesPicturesToBeDecoded) {
    constexpr int kSide = 600;  // its decoding outlasts the cloud's closing, but not a second
    savePng(Bitmap::filled(kSide, kSide, {40, 90, 30, 255}), files().home() / "large.png");
    const Ref<Texture> large = pictures().findTexture("large.png");
    ASSERT_TRUE(large);
    pictures().setLoading(Pictures::Loading::Threaded);
    scenes().prepareWorld = [&] { pictures().prepare(large); };
    bool decoded = false;
    scenes().runWorldScene = [&](std::optional<int>) {
        decoded = large->primed() && !pictures().uploadsPending();
        built.push_back("world");
    };
    yunClose(SceneKind::World);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (built.empty() && std::chrono::steady_clock::now() < end) step();
    EXPECT_THAT(built, ElementsAre("world"));
    EXPECT_TRUE(decoded);
    pictures().setLoading(Pictures::Loading::Inline);
}

// Once the cloud's veil covers the whole screen, before the clouds come to rest, and while it stays closed, a window
// draws nothing of the scene behind it until it opens: the frames that wait there for the next scene's pictures then
// cost the window little more than the cloud.
TEST_F(Cloud, WhileClosedOnlyTheCloudIsDrawn) {
    const Ref<Texture> ground = Texture::fromBitmap(Bitmap::filled(4, 4, {40, 90, 30, 255}));
    scene().add<Sprite>(Frame(ground));
    const auto drawn = [&] {
        std::set<const Texture*> textures;
        for (const Batch& batch : director().buildDrawList().batches()) textures.insert(batch.texture.get());
        return textures;
    };
    // A scene that has been built but not entered leaves the cloud closed.
    scenes().runWorldScene = [this](std::optional<int>) { built.push_back("world"); };
    yunClose(SceneKind::World);
    step();
    EXPECT_TRUE(drawn().contains(ground.get()));
    const Ref<Texture> cloud = dynamic_cast<const Skeleton&>(scene().child(9988).child(1)).textures().at(0);
    wait(0.42F);
    EXPECT_TRUE(isCloudy());
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(drawn(), std::set<const Texture*>{cloud.get()});
    wait(1);
    ASSERT_THAT(built, ElementsAre("world"));
    EXPECT_EQ(drawn(), std::set<const Texture*>{cloud.get()});

    yunOpen();
    step();
    EXPECT_TRUE(drawn().contains(ground.get()));
    wait(1);
    EXPECT_FALSE(isCloudy());
    EXPECT_TRUE(drawn().contains(ground.get()));
}

TEST_F(Cloud, ARefusalChangesNothingButTheMask) {
    dd.myinfo.set("level", 2);
    dd.mybuilds.append().set("bid", 12).set("level", 1);
    scenes().runBattleScene = nullptr;
    Complaints complaints;
    for (const SceneKind target : {SceneKind::World, SceneKind::Pve, SceneKind::Battle}) {
        fakeHud->masked = true;
        yunClose(target);
        EXPECT_FALSE(fakeHud->masked || isCloudy());
    }
    EXPECT_THAT(fakeHud->tips,
                ElementsAre(FakeHud::Tip{"司令部等级3级才能前往世界地图"}, FakeHud::Tip{"军事学院等级不足"}));
    EXPECT_EQ(complaints.diagnostics.size(), 1U);  // no scene was installed for the battle

    yunClose(SceneKind::World, {.keepScreens = true});
    wait(3);
    EXPECT_THAT(built, ElementsAre("world 0"));
    EXPECT_TRUE(pop.isShowing(kPage));
}

TEST_F(Cloud, AReplayKeepsTheScreensAndRemembersTheWayBack) {
    yunClose(SceneKind::Battle);
    wait(3);
    EXPECT_THAT(built, ElementsAre("battle"));
    EXPECT_TRUE(pop.isShowing(kPage));
    EXPECT_EQ(dd.hudState.gobattle, SceneKind::City);
}

TEST_F(Cloud, OpensByItselfWhenNoNewSceneComes) {
    Calls ran;
    regCallBack(SceneKind::City, 1, [&] { ran.push_back("replaced"); });
    regCallBack(SceneKind::City, 1, [&] { ran.push_back("kept"); });
    yunClose(SceneKind::City);
    wait(3);
    dealCallBack(SceneKind::City);
    EXPECT_FALSE(isCloudy() || fakeHud->masked);
    EXPECT_THAT(ran, ElementsAre("kept"));

    Complaints complaints;
    scenes().runPveScene = [] { throw Error("broken"); };
    yunClose(SceneKind::Pve);
    wait(3);
    EXPECT_FALSE(isCloudy());
    EXPECT_EQ(complaints.errors.size(), 1U);
}

// The cloud covers the screen, its animation in the middle; the map zooms about the middle of its room between the
// bars: out as the cloud closes, in as it opens, and the cloud goes half a second after it began to open.
using CloudGeometry = AtPhoneHeights<Cloud>;
INSTANTIATE_TEST_SUITE_P(Phones, CloudGeometry, testing::ValuesIn(kPhoneHeights));

TEST_P(CloudGeometry, TheCloudCoversTheScreenAndTheMapsZoomAboutTheMiddleOfTheirRoom) {
    const Vec2 middle{360, heightMinus(214 + 112) / 2};
    const auto zoomOf = [](const auto& map) { return std::tuple{map.zoomAbout, map.zoomSeconds, map.zoom}; };
    yunClose(SceneKind::World);
    const Node& cloud = scene().child(9988);
    EXPECT_EQ(cloud.zOrder(), 9988);
    expectPlaces(cloud, {{"", {0, 0, 720, float(height())}}});
    EXPECT_EQ(cloud.child(1).position(), (Vec2{360, float(height()) / 2}));
    EXPECT_EQ(cloud.child(1).zOrder(), 1);
    EXPECT_EQ(zoomOf(*fakeCity), std::tuple(middle, 0.5F, 0.5F)) << "the city, leaving";

    wait(3);
    auto& world = dynamic_cast<FakeWorld&>(dd.worldLayer->node());
    EXPECT_EQ(zoomOf(world), std::tuple(middle, 0.3F, 1.0F)) << "the world, opening";
    yunClose(SceneKind::City);
    EXPECT_EQ(zoomOf(world), std::tuple(middle, 0.5F, 0.65F)) << "the world, leaving";

    FakeCity& city = enterFakeCity();
    yunOpen();
    EXPECT_EQ(zoomOf(city), std::tuple(middle, 0.3F, 0.8F)) << "the city, opening";
    wait(0.45F);
    EXPECT_TRUE(isCloudy());
    wait(0.1F);
    EXPECT_FALSE(isCloudy());
}

// A plot comes to the middle of the map's room between the bars, as far as the map's edges allow.
using Camera = SceneFixture;
using CameraGeometry = AtPhoneHeights<SceneFixture>;
INSTANTIATE_TEST_SUITE_P(Phones, CameraGeometry, testing::ValuesIn(kPhoneHeights));

TEST_P(CameraGeometry, CentresAPlotAsFarAsTheMapAllows) {
    dd.cfgPos.edit(1) = {.x = 1000, .y = 1208, .mod = 2};
    dd.cfgPos.edit(2) = {.x = 0, .y = 2208, .mod = 3};
    dd.cfgPos.edit(3) = {.x = 3700, .y = 100, .mod = 1};
    MoveMapPointToScreenCenter(1, 1);
    EXPECT_FALSE(fakeHud->masked) << "the city is still entering";

    dd._canMove = true;
    const bool tall = height() == 1600;
    const struct {
        int pos;
        float scale;
        Vec2 offset;  // in a room of 720 by 954, or 1274 on the taller phone
        Vec2 tallOffset;
    } cases[] = {
        {1, 1, {-767, -586.5F}, {-767, -426.5F}},  {2, 1, {0, 0}, {0, 0}}, {3, 1, {-3376, -1254}, {-3376, -934}},
        {301, 0.5F, {-640, 0}, {-640, 170}},  // the map is lower than the room
        {301, 1.2F, {-2040, -603}, {-2040, -443}},
    };
    for (const auto& c : cases) {
        MoveMapPointToScreenCenter(c.pos, 1, c.scale);
        EXPECT_EQ(fakeCity->offset, tall ? c.tallOffset : c.offset) << c.pos << " at " << c.scale;
    }
    EXPECT_EQ(fakeCity->moveSeconds, 1);
    MoveMapPointToScreenCenter(301, 1);
    EXPECT_EQ(fakeCity->moveSeconds, 0.05F) << "it is there already, at the scale it has";
}

TEST_F(Camera, BlocksTouchesWhileItMovesAndThroughTheIntro) {
    for (const auto& [tutorialStep, stays] : {std::pair{-999, false}, {99, true}, {100, false}}) {
        guide().resumeAt(tutorialStep);
        MoveMapTo({2000, 1000}, 0.5F);
        wait(0.4F);
        EXPECT_TRUE(fakeHud->masked);
        wait(0.2F);
        EXPECT_EQ(fakeHud->masked, stays);
    }
}

using WorldGrid = SceneFixture;

TEST_F(WorldGrid, ATouchFindsThePointThatIsDrawnUnderIt) {
    add3DNodeGrid(scene(), makeNode());
    EXPECT_EQ(changeTouchPos({10, 20}), (Vec2{10, 20}));
    setWorldGridEnable(true);
    EXPECT_NEAR(changeTouchPos({360, 0}).x, 504, 0.01);

    // Within a band the touch takes the scale of its upper row, so it is a few units off sideways.
    for (const Vec2 touch : {Vec2{360, 0}, Vec2{20, 300}, Vec2{700, 1270}}) {
        const Vec2 drawn = dd.worldGrid3D->warp(changeTouchPos(touch));
        EXPECT_NEAR(drawn.x, touch.x, 8);
        EXPECT_NEAR(drawn.y, touch.y, 0.1);
    }
}

// Each row is scaled about the screen's middle line, from 1.5 at the foot to 0.6 at the top, and each band is 51.2
// times the scale of its upper row; the map under the grid is 1.4 times its size.
TEST_F(WorldGrid, RowsNarrowTowardsTheTop) {
    const Ref<Node> map = makeNode();
    map->setSize({1000, 2000});
    add3DNodeGrid(scene(), map);
    EXPECT_EQ(map->size(), (Size{1400, 2800}));
    const GridNode& grid = *dd.worldGrid3D;
    const struct {
        int column, row;
        Vec2 vertex;
    } cases[] = {
        {0, 0, {-180, 0}},         {40, 0, {900, 0}},         {0, 1, {-171.9F, 75.648F}},
        {20, 40, {360, 2127.36F}}, {40, 40, {576, 2127.36F}}, {0, 40, {144, 2127.36F}},
    };
    for (const auto& c : cases) {
        const Vec2 at = grid.vertex(c.column, c.row);
        EXPECT_NEAR(at.x, c.vertex.x, 0.01) << c.column << ", " << c.row;
        EXPECT_NEAR(at.y, c.vertex.y, 0.01) << c.column << ", " << c.row;
    }
}

TEST_F(WorldGrid, CellsCountFromOneOnEitherMap) {
    EXPECT_EQ(MapidToXY(640), (CellXY{640, 1}));
    EXPECT_EQ(MapidToXY(201, true), (CellXY{1, 2}));
    qz.world_maplayerSize = {200, 200};
    EXPECT_EQ(MapidToXY(201), (CellXY{1, 2}));
    EXPECT_EQ(MapidToXY(641, false), (CellXY{1, 2}));
}

using SharedViews = SceneFixture;

TEST_F(SharedViews, ATipIsLookedUpAndACodeToldOnlyWhenItRefuses) {
    tip("司令部等级达{0}级开放", {7}, TipStyle::Good);
    tipText("as it stands");
    EXPECT_FALSE(refuse(Code()));
    EXPECT_TRUE(refuse(Code(12)));
    offerTopUp();  // the want of gold that a screen finds itself, as the server's code would say it
    const std::vector<FakeHud::Tip> told{{langString("司令部等级达{0}级开放", 7), TipStyle::Good}, {"as it stands"}};
    EXPECT_EQ(fakeHud->tips, told);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onShowCodeTips 12", "onShowCodeTips 10"));

    // A reply that comes in with no scene to show it tells nobody, and still refuses.
    dd.currentLayer = {};
    tip("司令部等级达{0}级开放", {8});
    EXPECT_TRUE(refuse(Code(12)));
    EXPECT_EQ(fakeHud->tips, told);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onShowCodeTips 12", "onShowCodeTips 10"));
}

TEST_F(SharedViews, FontSizesMapToWholePixels) {
    for (const auto [width, asked, given] :
         {std::array{540, 18, 20}, {540, 20, 20}, {480, 20, 21}, {640, 20, 27}, {601, 20, 20}, {1080, 21, 21}}) {
        qz.frame_width = width;
        EXPECT_EQ(getFontSize(asked), given) << width;
    }
}

TEST_F(SharedViews, TheKeyboardMovesToTheBoxWithTheNextTag) {
    EditBox* first = addEditBox(scene(), {.tag = 7, .size = {200, 50}, .returnType = 3001});
    EditBox* second = addEditBox(scene(), {.tag = 8, .size = {200, 50}});
    EXPECT_EQ(addEditBox(scene(), {.tag = 8, .size = {200, 50}}), nullptr);
    EXPECT_EQ(first->returnType(), 1);

    second->setText("old");
    nextInput(7);
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(second->text(), "");
    second->removeFromParent();
    step();
    nextInput(7);
    EXPECT_FALSE(director().hasTextFocus());
}

TEST_F(SharedViews, TheKeyboardPassesOverABoxThatTakesNoInput) {
    addEditBox(scene(), {.tag = 7, .size = {200, 50}});
    EditBox* fixed = addEditBox(scene(), {.tag = 8, .size = {200, 50}, .touchable = false});
    EditBox* last = addEditBox(scene(), {.tag = 9, .size = {200, 50}});
    fixed->setText("Marisol");
    last->setText("old");
    nextInput(7);
    EXPECT_EQ(fixed->text(), "Marisol");
    EXPECT_TRUE(last->isEditing());
    EXPECT_EQ(last->text(), "");
}

// An edit box stands where it is put, by its own anchor, above everything else in its container. A pulse shrinks a
// widget to 95 % or grows it to 125 % within 50 ms and brings it back within 125 ms. The sparkle over a gold icon
// stands at the icon's middle, and over a button a little left of and above the button's middle (5 and 2 px).
TEST_F(SharedViews, BoxesPulsesAndGlitterStandWhereTheyShould) {
    EditBox* box = addEditBox(scene(), {.tag = 7, .size = {200, 50}, .position = {100, 300}, .anchor = {0, 1}});
    EXPECT_EQ(box->zOrder(), 10);
    expectPlaces(scene(), 1280, {{"@7", {100, 250, 200, 50}}});

    for (const auto& [pulse, scale] : {std::pair{&shake, 0.95F}, {&shake3, 1.25F}}) {
        Node& widget = scene().add();
        pulse(&widget);
        wait(0.05F);
        EXPECT_NEAR(widget.scale(), scale, 0.01);
        wait(0.14F);  // a frame over
        EXPECT_EQ(widget.scale(), 1);
    }

    Node& gold = scene().add();
    gold.setSize({60, 40});
    Node& button = scene().add();
    button.setSize({200, 80});
    initGoldSpine(gold, &button);
    EXPECT_EQ(gold.child(99).position(), (Vec2{30, 20}));
    EXPECT_EQ(button.child(99).position(), (Vec2{95, 42}));
    EXPECT_EQ(gold.child(99).zOrder() + button.child(99).zOrder(), 2 * 99);
}

// The overlay covers the HUD above everything on it, or only the widget that sent the request; its spinner, 102
// square, stands in its middle, and it darkens only when masked.
using WaitingOverlay = AtPhoneHeights<SceneFixture>;
INSTANTIATE_TEST_SUITE_P(Phones, WaitingOverlay, testing::ValuesIn(kPhoneHeights));

TEST_P(WaitingOverlay, CoversItsHostWithTheSpinnerInTheMiddle) {
    showWating(Mask::Dark, nullptr, std::nullopt);
    const WatingLayer& overlay = *dd.watingLayer;
    EXPECT_EQ((std::tuple{overlay.zOrder(), overlay.tag(), int(overlay.opacity())}), std::tuple(999999, 999999, 100));
    EXPECT_EQ(&overlay.parent()->content(), &fakeHud->content());
    expectPlacesIn(fakeHud->node(), {{"@999999", {0, 0, 720, float(height())}}});
    expectPlaces(overlay, {{"@1", {309, float(height()) / 2 - 51, 102, 102}}});
    hideWating();

    Node& sender = fakeHud->add();
    sender.setPosition(100, 200);
    sender.setSize({300, 150});
    showWating(Mask::Clear, &sender, 0x777);
    EXPECT_EQ(overlay.parent(), &sender);
    EXPECT_EQ(overlay.opacity(), 0);
    expectPlaces(sender, {{"@999999", {0, 0, 300, 150}}});
    expectPlaces(overlay, {{"@1", {99, 24, 102, 102}}});
    showWating(Mask::Dark);
    EXPECT_EQ(overlay.parent(), &sender) << "a second wait keeps the overlay where it is, at its own size";
    expectPlaces(sender, {{"@999999", {0, 0, 720, float(height())}}});
    expectPlaces(overlay, {{"@1", {309, float(height()) / 2 - 51, 102, 102}}});
    hideWating();
}

// The spinner shows for a frame or two at a time, often long after it last did: a window that let its sheet go while
// it idled would decode it again in the frame that shows it.
class WaitingSpinner : public SceneFixture {};

TEST_F(WaitingSpinner, StaysUploadedBetweenShowingsSoThatNoShowingDecodesItAgain) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                          SDL_DestroyRenderer};
    ASSERT_TRUE(renderer);
    // A window that keeps nothing it hasn't drawn in the last three frames.
    SdlPainter painter(*renderer, {.bytes = 0, .idleFrames = 3, .smallest = 0});
    const auto paint = [&] {
        painter.paint(director().buildDrawList(), Letterbox({72, 128}, director().screenSize()));
        return painter.takeTally();
    };
    paint();

    showWating(Mask::Dark);
    const Ref<Texture> spinner = dynamic_cast<const Sprite&>(dd.watingLayer->child(1)).frame().texture();
    EXPECT_EQ(paint().longest, "waiting.png");
    hideWating();
    for (int frame = 0; frame < 6; ++frame) paint();
    EXPECT_EQ(spinner->uploads(), 1);

    showWating(Mask::Clear);
    const UploadTally shown = paint();
    EXPECT_EQ(shown.textures, 0) << "went up again: " << shown.longest;
    EXPECT_EQ(shown.paintingMillis, 0);
    hideWating();
}

TEST_F(SharedViews, ABarRunsItsLapsAndStopsAtItsTarget) {
    auto& bar = scene().add<ProgressBar>();
    bar.setPercent(90);
    myProgressTo(bar, 1, 25, 10);
    std::vector<double> shown;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        if (shown.empty() || shown.back() != bar.percent()) shown.push_back(bar.percent());
    }
    EXPECT_THAT(shown, ElementsAre(90, 0, 10, 20, 25));
    EXPECT_EQ(bar.actionCount(), 0U);
}

TEST_F(SharedViews, GreyingSkipsANamedContainerButNotItsChildren) {
    Node& panel = scene().add();
    Node& skipped = panel.add();
    skipped.setName("frame");
    Node& inner = skipped.add();
    setContainGLState(panel, Look::Grey, {"frame"});
    EXPECT_THAT((std::array{panel.look(), skipped.look(), inner.look()}),
                ElementsAre(Look::Normal, Look::Normal, Look::Grey));
}

TEST_F(SharedViews, GlitterIsAddedOnce) {
    Node& gold = scene().add();
    Node& button = scene().add();
    initGoldSpine(gold, &button);
    initGoldSpine(gold, &button);
    EXPECT_EQ(gold.children().size() + button.children().size(), 2U);
}

TEST_F(SharedViews, AHerosBonusSumsItsKnownEquipmentAndGems) {
    EXPECT_EQ(getHeroPlus(401, 1), 0);
    dd.cfgArms.edit(31) = {.param1 = 401, .param2 = 402, .param4 = 401, .value1 = 1, .value2 = 1000, .value4 = 2};
    dd.cfgGems.edit(5) = {.param2 = 401, .value2 = 10};
    dd.heros = tables::heros();
    dd.heros.upsert("hid", 1).set("arms1", 100).set("arms3", 101).set("arms4", 102).set("arms6", 999);
    dd.myArms = tables::myArms();
    dd.myArms.upsert("tid", 100).set("aid", 31).set("gem1", 5).set("gem4", 888);
    dd.myArms.upsert("tid", 101).set("aid", 0).set("gem1", 5);
    dd.myArms.upsert("tid", 102).set("aid", 777).set("gem2", 5);
    EXPECT_EQ(getHeroPlus(401, 1), 23);
}

TEST_F(SharedViews, LeavingAnAllianceForgetsOnlyWhatBelongedToIt) {
    qz.dbmanager.sql_query("insert into client_chat (id, type) values (1, 1), (2, 2), (3, 3)");
    const auto chatLines = [] { return qz.dbmanager.fetchLong("select sum(id) from client_chat"); };
    dd.myUnion = tables::myUnion();
    dd.myUnion.append().set("unionid", 9);
    dd.myHelper.set(1, 3);
    dd.hudState = {.chattype = StripChannel::Alliance, .unionid = 40};

    leaveUnion();
    EXPECT_EQ(chatLines(), 6);
    dd.myUnion.set("unionid", 0);
    leaveUnion();
    EXPECT_EQ(chatLines(), 4);
    EXPECT_EQ(dd.myHelper[1], HelpCounters::kNotAsked);
    EXPECT_EQ(dd.hudState.unionid, 0);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onChatingChannel 1"));
}

}  // namespace
}  // namespace qelt::test
