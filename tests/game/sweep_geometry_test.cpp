// Where the world view, its panels and a few popups of other buildings stand, at both phone heights: the numbers they
// keep whatever their look.
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "app/screens/screens.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/effects.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "framework/screens/economy.h"
#include "framework/screens/heroes.h"
#include "framework/screens/items.h"
#include "framework/screens/store.h"
#include "framework/screens/world.h"
#include "framework/wating_layer.h"
#include "framework/world_grid.h"
#include "game/city/city_layer.h"
#include "game/world/menus/detail_views.h"
#include "game/world/menus/selection.h"
#include "game/world/world_control.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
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
// over a map of 252 by 140 a cell that is shown at 0.8 from the container's origin; the signpost home at
// (640, H − 260). The view reaches each corner cell, a finger marks its cell, and the zoom keeps to its limits.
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
    // The signpost home stands 80 in from the right edge and 260 under the top.
    const std::function<const Node*(const Node&)> signpost = [&](const Node& node) -> const Node* {
        if (node.name() == "dis_tag") return &node;
        for (const auto& child : node.children()) {
            if (const Node* found = signpost(*child)) return found;
        }
        return nullptr;
    };
    const Node* post = signpost(*dd.currentScene);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->screenBounds().centre(), (Vec2{640, heightMinus(260)}));
    EXPECT_EQ(post->zOrder(), 1);
    // The wheel zooms the world between 0.7 and 1.2, overshooting to 0.6 and 1.3 before it springs back.
    hideWating();  // nobody answers the entry's requests here
    // A cell on the map's edge comes to the view's middle, the margins beyond the map being half the view.
    WorldUILayer& world = *findWorld();
    for (const int corner : {1, cells.width, cells.width * (cells.height - 1) + 1, cells.width * cells.height}) {
        world.setSceneCenterByGid(corner - 1);
        wait(0.1F);
        EXPECT_EQ(world.getSceneCenterGid(), corner);
    }
    // A finger on the map marks the cell under it, at the cell's centre in the container, over the map.
    constexpr int kCell = 204480;
    world.setSceneCenterByGid(kCell - 1);
    wait(0.1F);
    WorldMapLayer& tiled = world.map();
    const Vec2 finger = world.screenPointOf(kCell);
    press(finger);
    step();
    const Node& marker = tiled.parent()->child(Tag(99));
    EXPECT_EQ(marker.position(), tiled.cellCentre(kCell) * tiled.scale());
    EXPECT_EQ(marker.zOrder(), 99);
    release(finger);
    wait(0.05F);
    const Node* leaving = tiled.parent()->findChild(Tag(99));
    ASSERT_TRUE(leaving);
    EXPECT_NEAR(leaving->scale(), tiled.scale() - 0.05F, 0.01F) << "it shrinks by 0.05 and comes back before it goes";
    wait(0.5F);
    EXPECT_FALSE(tiled.parent()->findChild(Tag(99))) << "gone with the finger";
    // A tap on a cell beside the middle brings that cell to the middle in 0.3 s.
    const Vec2 middle{360, 214 + heightMinus(214) / 2};
    worldControl().closeAll();
    const Vec2 beside = world.screenPointOf(kCell + 2);
    press(beside);
    release(beside);
    wait(0.15F);
    EXPECT_NE(world.screenPointOf(kCell + 2), middle) << "on its way";
    wait(0.2F);
    EXPECT_EQ(world.screenPointOf(kCell + 2), middle);
    worldControl().closeAll();
    wait(0.6F);
    for (const auto& [notches, overshoot, rest] : {std::tuple{40.0F, 1.3F, 1.2F}, {-40.0F, 0.6F, 0.7F}}) {
        wheel(middle, notches);
        EXPECT_FLOAT_EQ(tiles.scale(), overshoot) << notches;
        wait(1);
        EXPECT_FLOAT_EQ(tiles.scale(), rest) << notches;
    }
    runCityScene(false);  // as the player goes home, so that the world is taken down in order
    wait(1);
}

// A followed march stands in the view's middle, (360, (H − 214) / 2) of the flat view.
TEST_P(SweepGeometry, AFollowedMarchStandsInTheViewsMiddle) {
    runWorldScene();
    wait(1);
    hideWating();  // nobody answers the entry's requests here
    WorldUILayer& world = *findWorld();
    WorldMapLayer& tiled = world.map();
    const Seconds now = getServerTime();
    tiled.addTroops({{.id = 77, .from = 204480, .to = 204480 + 30, .start = now, .end = now + 600, .stime = now}});
    world.setFlowTroop(77);
    wait(2);
    const std::optional<Vec2> march = tiled.getFlowTroop(77);
    ASSERT_TRUE(march);
    const auto& view = static_cast<ScrollView&>(*dd.childScroll);
    EXPECT_EQ(view.innerContainer().position() + *march * tiled.scale(), (Vec2{360, heightMinus(214) / 2}));
    runCityScene(false);
    wait(1);
}

// The overview map opens with the own city 360 from the view's left edge, the picture's left end at the left edge for a
// city nearer it than that, and its right end at the right edge for a city within the last 720 of the picture.
TEST_P(SweepGeometry, TheOverviewOpensOnTheOwnCity) {
    runWorldScene();
    wait(1);
    hideWating();  // nobody answers the entry's requests here
    // A cell's place across the picture is 1024 × (1 + (x − y) / 640).
    const struct {
        int x, y;
        float offset;
    } cases[]{{100, 550, 0}, {300, 200, -(1184 - 360)}, {400, 165, -(2048 - 720)}, {600, 0, -(2048 - 720)}};
    for (const auto& c : cases) {
        dd.mycity.set("cid", c.x + c.y * 640 + 1);
        Widget& screen = open(screen::worldmap);
        EXPECT_EQ(screen.child<ScrollView>("mapArea").offset().x, c.offset) << c.x << "," << c.y;
        pop.onClosePopDialog(screen::worldmap);
        wait(1);
    }
    runCityScene(false);
    wait(1);
}

// The alchemist's skills cover the whole screen, their shade with them.
TEST_P(SweepGeometry, TheAlchemistsSkillsCoverTheScreen) {
    const Rect whole{0, 0, 720, float(height())};
    expectPlacesIn(open(screen::AlchemistSkill), {{"", whole}, {"mask", whole}});
}

// Where each show effect starts a panel 400 high and where it leaves it, and where the close effects take it.
TEST_P(SweepGeometry, EffectsMoveAPanelFromAndToTheirPlaces) {
    const float H = float(height());
    const struct {
        int effect;
        Vec2 start, rest, gone;
        float seconds;
    } cases[] = {
        {1, {0, -H}, {0, 0}, {0, -H}, 1},          {2, {0, H}, {0, 0}, {0, H}, 1},
        {3, {-720, 0}, {0, 0}, {-720, 0}, 1},      {4, {720, 0}, {0, 0}, {720, 0}, 1},
        {5, {30, 40}, {30, 40}, {30, 40}, 1},      {6, {0, 300}, {0, 0}, {0, 0}, 1},
        {7, {0, -400}, {0, 214}, {0, 214}, 0.5F},  {8, {0, -614}, {0, 0}, {0, -622}, 0.5F},
        {9, {0, 400}, {0, 0}, {0, 0}, 1},          {10, {0, -400}, {0, 0}, {0, 0}, 0.3F},
        {11, {0, -400}, {0, 214}, {0, 214}, 0.3F}, {12, {0, -400}, {0, 0}, {0, 0}, 0.3F},
        {13, {0, -400}, {0, 214}, {0, 214}, 0.3F}, {14, {30, 40}, {30, 40}, {30, 40}, 1},
        {15, {30, 40}, {30, 40}, {30, 40}, 0.3F},  {16, {0, -400}, {0, 214}, {0, 214}, 0.5F},
        {97, {30, 40}, {30, 40}, {30, 40}, 0.05F}, {98, {30, 40}, {30, 40}, {30, 40}, 0.3F},
        {99, {30, 40}, {30, 40}, {30, 40}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        Node& panel = scene().add();
        panel.setSize({720, 400});
        panel.setPosition(30, 40);
        pop.showPopEffect(Effect(c.effect), panel);
        EXPECT_EQ(panel.position(), c.start);
        EXPECT_TRUE(panel.isVisible());
        wait(c.seconds + 0.05F);
        EXPECT_EQ(panel.position(), c.rest);
        EXPECT_EQ(panel.opacity(), 255);
        pop.onCloseEffect(Effect(c.effect), panel);
        wait(1.05F);
        EXPECT_EQ(panel.position(), c.gone);
        EXPECT_FALSE(panel.isVisible());
        panel.removeFromParent();
    }
}

// A gift's tip in a reward's contents: 360 wide and 60 higher than its description, which wraps at 330; it stands 30
// above the icon, reaching right from one near the left edge, left from one near the right, centred on one between,
// its pointer held there.
TEST_P(SweepGeometry, TheGiftListsTipStandsOverItsIcon) {
    std::vector<Gift> gifts;
    for (int i = 1; i <= 5; ++i) gifts.push_back({.kind = GiftKind(7), .id = 0, .count = i});
    pop.onShowPopDialog(screen::gifts, GiftPreview{.gifts = gifts});
    wait(1);
    Widget& popup = shown(screen::gifts);
    for (const auto& [at, lean] : {std::pair{1, 0.2F}, {3, 0.5F}, {5, 0.8F}}) {
        SCOPED_TRACE(at);
        Node& gift = placeAt(popup, "view/list/gifts/#" + std::to_string(at));
        tap(gift);
        const Rect icon = gift.child("icon").screenBounds();
        const Rect tip = popup.child("tips").screenBounds();
        EXPECT_EQ(tip.width, 360);
        EXPECT_EQ(popup.child("tips/text").size().width, 330);
        EXPECT_FLOAT_EQ(tip.x + lean * 360, icon.centre().x);
        EXPECT_FLOAT_EQ(tip.y, icon.top() + 30);
        EXPECT_FLOAT_EQ(tip.height, popup.child("tips/text").size().height + 60);
        EXPECT_FLOAT_EQ(popup.child("tips/arrow").position().x, lean * 360);
    }
}

// The alloy inlay's tip opens directly under the row of the chosen cell, the rows after it move down by its height,
// and the content grows by it; the content keeps its bottom, so the rows after keep their places from it.
TEST_P(SweepGeometry, TheInlaysTipOpensUnderTheChosenRow) {
    int held = 0;
    for (const int id : dd.cfgProp.keys()) {
        if (dd.cfgProp[id].type == 8 && held++ < 9) dd.mytools.upsert("tid", id).set("count", 2);
    }
    ASSERT_GE(held, 9);
    pop.onShowPopDialog(screen::equipgem, 0);
    wait(1);
    Widget& screen = shown(screen::equipgem);
    auto& list = static_cast<ScrollView&>(screen.child("gemlist"));
    std::vector<Node*> rows;
    for (const auto& child : list.innerContainer().children()) {
        if (child->name() == "list" && child->isVisible()) rows.push_back(child.get());
    }
    ASSERT_EQ(rows.size(), 4U);
    const auto ys = [&] {
        std::vector<float> at;
        for (const Node* row : rows) at.push_back(row->bounds().y);
        return at;
    };
    const std::vector<float> before = ys();
    const float content = list.innerSize().height;
    tap(rows[0]->child("block2"));
    wait(0.5F);
    const Node& tip = list.innerContainer().child("gemtip");
    ASSERT_TRUE(tip.isVisible());
    const std::vector<float> after = ys();
    // The tip takes its height and the rows' gap between the chosen row and the next.
    const float rowHeight = rows[0]->bounds().height, gap = before[0] - before[1] - rowHeight;
    const float room = tip.bounds().height + gap;
    EXPECT_FLOAT_EQ(list.innerSize().height, std::max(list.size().height, content + room));
    EXPECT_FLOAT_EQ(after[0], before[0] + room) << "the chosen row keeps its place under the top";
    EXPECT_FLOAT_EQ(tip.bounds().top() + gap, after[0]);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FLOAT_EQ(after[i], before[i]) << "row " << i + 1;
}

// The buildings' buttons and effect lines keep their type size in English too: none is shrunk to fit its box. An
// alchemist's effect line is given the longest that she shows.
TEST_P(SweepGeometry, ButtonsAndEffectLinesKeepTheirTypeSize) {
    struct Case {
        std::function<Widget&()> open;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases{
        {[&]() -> Widget& { return open(screen::TrainingRoom); }, {"area/block/juan/label"}},
        {[&]() -> Widget& {
             Widget& screen = open(screen::Alchemist);
             for (const char* dialog : {"tupo", "shuxing"}) {
                 screen.setText(std::string(dialog) + "/info2/name", "Hero's march speed: +12%");
                 screen.setText(std::string(dialog) + "/info2/name1", "Hero's march speed: +13%");
             }
             return screen;
         },
         {"list/#1/shengji/pro/shengji/label", "tupo/info2/name", "tupo/info2/name1", "shuxing/info2/name",
          "shuxing/info2/name1"}},
        {[&]() -> Widget& {
             pop.onShowPopDialog(screen::equipgem, 0);
             wait(1);
             return shown(screen::equipgem);
         },
         {"equipinfo/unselect/select/label"}},
        {[&]() -> Widget& {
             pop.onShowPopDialog(screen::equipmake, 1015);
             wait(1);
             return shown(screen::equipmake);
         },
         {"main/operate/forgeinfo/speedup/label", "main/operate/forgeinfo/cancel/label"}},
    };
    for (const Case& test : cases) {
        Widget& screen = test.open();
        for (const std::string& path : test.labels) {
            const auto& label = static_cast<const Label&>(placeAt(screen, path));
            EXPECT_FALSE(label.text().empty()) << path;
            EXPECT_EQ(label.drawnFontSize(), label.style().size) << path << " \"" << label.text() << "\"";
        }
    }
}

// The alloy grid: four cells a row, four rows at first; a pull past the bottom makes the one row that 17 alloys
// need, and a further pull makes none.
TEST_P(SweepGeometry, TheInlaysGridGrowsARowForAPullPastItsBottom) {
    int held = 0;
    for (const int id : dd.cfgProp.keys()) {
        if (dd.cfgProp[id].type == 8 && held < 17) {
            dd.mytools.upsert("tid", id).set("count", 2);
            ++held;
        }
    }
    ASSERT_EQ(held, 17);
    pop.onShowPopDialog(screen::equipgem, 0);
    wait(1);
    Widget& screen = shown(screen::equipgem);
    auto& grid = static_cast<ScrollView&>(screen.child("gemlist"));
    const auto rows = [&] {
        int count = 0;
        for (const auto& child : grid.innerContainer().children()) count += child->name() == "list";
        return count;
    };
    ASSERT_EQ(rows(), 4);
    const Node& first = placeAt(grid.innerContainer(), "list");
    EXPECT_NO_THROW(placeAt(first, "block4"));
    EXPECT_THROW(placeAt(first, "block5"), std::exception);
    grid.scrollToBottom();
    wait(0.1F);
    const Vec2 middle = grid.screenBounds().centre();
    drag(middle, middle + Vec2{0, 200});
    wait(0.05F);
    EXPECT_EQ(rows(), 5);
    wait(1);
    drag(middle, middle + Vec2{0, 200});
    wait(1);
    EXPECT_EQ(rows(), 5);
}

// A tap opens the ring while the view still glides to the cell; the ring seats its buttons by where the map's marks
// will stand once the view rests. A name that lies under the lower right button's usual seat sends it round the ring
// to a seat where it covers no part of the name.
TEST_P(SweepGeometry, TheRingsButtonsKeepOffANameOnTheMap) {
    runWorldScene();
    wait(1);
    hideWating();  // nobody answers the entry's requests here
    WorldUILayer& world = *findWorld();
    constexpr int kCell = 204480, kTapped = kCell + 2;
    const Vec2 ringCentre{360, 221 + heightMinus(221) / 2};
    const Vec2 usualSeat = ringCentre + Vec2{142, -124};

    // Where the map point under that seat is while the tapped cell is in the middle.
    world.setSceneCenterByGid(kTapped - 1);
    wait(0.1F);
    auto& plate = world.map().add<Node>();
    plate.setName("plate");
    auto& name = plate.add<Node>();
    name.setName("name");
    name.setSize({150, 28});
    name.setPosition(world.map().toLocal(usualSeat));

    // A tap on the cell two beside the middle: the marks foreseen at once stand where they are once the view rests.
    const auto tapAndForesee = [&] {
        world.setSceneCenterByGid(kCell - 1);
        wait(0.1F);
        const Vec2 finger = world.screenPointOf(kTapped);
        press(finger);
        release(finger);
        step();
        const std::vector<Rect> foreseen = world.markAreas(kTapped);
        wait(0.8F);
        const std::vector<Rect> standing = world.markAreas(std::nullopt);
        ASSERT_EQ(foreseen.size(), standing.size());
        for (std::size_t i = 0; i < standing.size(); ++i) {
            EXPECT_NEAR(foreseen[i].x, standing[i].x, 0.5F);
            EXPECT_NEAR(foreseen[i].y, standing[i].y, 0.5F);
            EXPECT_NEAR(foreseen[i].width, standing[i].width, 0.5F);
        }
    };
    tapAndForesee();
    ASSERT_EQ(world.screenPointOf(kTapped), (Vec2{360, 214 + heightMinus(214) / 2}));

    const Node& button = cityUI().child("map/map/f4");
    ASSERT_TRUE(button.isVisible());
    const Rect covered = name.screenBounds();
    EXPECT_TRUE(covered.contains(usualSeat)) << "the name stands under the usual seat";
    EXPECT_NE(button.screenBounds().centre(), usualSeat);
    EXPECT_FALSE(button.child("icon").screenBounds().intersects(covered));
    EXPECT_FALSE(button.child("label").screenBounds().intersects(covered));

    // The tilted look foresees them as well.
    worldControl().closeAll();
    dd.openGrid = true;
    setWorldGridEnable(true);
    tapAndForesee();
    setWorldGridEnable(false);
    runCityScene(false);
    wait(1);
}

// A march's menu: its info box is 40 wider than the owner's name and 60 high.
TEST_P(SweepGeometry, AMarchsInfoBoxIsAsWideAsItsTitle) {
    runWorldScene();
    wait(1);
    worldControl().onShowTroop({.id = 9, .from = 5, .to = 700, .uid = 8, .name = "Varga of the Long Road"});
    wait(0.5F);
    const auto& name = cityUI().child<Label>("map/map/info/name");
    ASSERT_EQ(name.text(), "Varga of the Long Road");
    const float width = measureText({.runs = {{.text = name.text()}}, .style = name.style()}).width;
    EXPECT_EQ(cityUI().child("map/map/info").size(), (Size{width + 40, 60}));
    runCityScene(false);
    wait(1);
}

// The detail views slide in in 0.5 s to stand on the bottom bar, at 214, from their own height below the screen, and
// back there to hide; the bar of the player's own gathering is 412 by 36, its tag on the end of the part gathered.
TEST_P(SweepGeometry, DetailViewsStandOnTheBottomBar) {
    const Selection selections[] = {
        {.cid = 5, .res_type = CellType::Resource, .res = 1},  // a free field: the plain view
        {.cid = 5, .uid = 8, .res_type = CellType::Resource, .res = 1},
        {.cid = 5,
         .uid = kUid,
         .res_type = CellType::Resource,
         .res = 1,
         .field = {.cur = 1000, .gets = 250, .carry = 2000, .tick = getServerTime()}},
    };
    for (const Selection& selection : selections) {
        worldControl()._cache = selection;
        DetailView& view = detailViewOf(selection);
        view.slideIn();
        const Node& card = view.child("detail");
        EXPECT_EQ(card.position(), (Vec2{0, -card.size().height}));
        wait(0.45F);
        EXPECT_LT(card.position().y, 214) << "still rising";
        wait(0.1F);
        EXPECT_EQ(card.position(), (Vec2{0, 214}));
        if (selection.uid == kUid) {
            expectPlaces(card, {{"pg/progress", {kAny, kAny, 412, 36}}});
            // A quarter gathered: the tag stands on the bar's top, a quarter of the way along.
            const Rect bar = card.child("pg/progress").screenBounds(), tag = card.child("pg/tag").screenBounds();
            EXPECT_FLOAT_EQ(tag.centre().x, bar.x + 412 / 4);
            EXPECT_FLOAT_EQ(tag.y, bar.top());
            EXPECT_EQ(card.child<Label>("pg/tag/label").text(), "25%");
        }
        view.slideOut();
        wait(0.6F);
        EXPECT_EQ(card.position(), (Vec2{0, -card.size().height})) << "gone as it came";
        EXPECT_FALSE(view.isVisible());
    }
}

// The embassy is the menu's room less 190; the shade under an ally's army is the room less 105, over the menu's tabs,
// so that a touch on a tab does not change the page under it.
TEST_P(SweepGeometry, TheEmbassysArmyShadeLiesOverTheTabs) {
    build(101, building::Headquarters, 9);
    build(108, building::Embassy, 5);
    openPlot(108);
    Widget& screen = shown(screen::embassy);
    const float room = heightMinus(214);
    expectPlaces(screen, {{"", {0, 0, 720, room - 190}}, {"detail", {0, 0, 720, room - 105}}});
}

// The war college's equipment: the card of the chosen piece stands directly under its row, its pointer under its
// column, and the rows after it move down by the card's room. The college is the menu's room less 190, its mask
// under an open panel the room less 105, over the tabs.
TEST_P(SweepGeometry, TheEquipmentCardStandsUnderTheChosenRow) {
    build(101, building::Headquarters, 9);
    build(106, building::WarCollege, 5);
    dd.heros.upsert("hid", 1).set("id", 1).set("level", 5).set("PVEHpTime", getServerTime());
    Id tid = 0;
    for (const int aid : dd.cfgArms.keys()) {
        if (dd.cfgArms[aid].place == 1 && tid < 7) dd.myArms.upsert("tid", ++tid).set("aid", aid);
    }
    ASSERT_EQ(tid, 7);
    openPlot(106);
    Widget& screen = shown(screen::warcollege);
    tap(screen.child("arm1"));
    wait(0.5F);
    const float room = heightMinus(214);
    expectPlaces(screen, {{"", {0, 0, 720, room - 190}}, {"masking", {0, 0, 720, room - 105}}});
    auto& list = static_cast<ScrollView&>(screen.child("show/list"));
    const auto rows = [&] {
        std::vector<Node*> shown;
        for (const auto& child : list.innerContainer().children()) {
            if (child->isVisible() && child->name() == "armRow") shown.push_back(child.get());
        }
        return shown;
    };
    ASSERT_EQ(rows().size(), 3U);
    const float content = list.innerSize().height, fromTop = content - rows()[0]->bounds().top();
    tap(placeAt(*rows()[1], "#2"));  // the seventh piece
    wait(0.5F);
    const Node& card = list.innerContainer().child("card");
    ASSERT_TRUE(card.isVisible());
    const std::vector<Node*> after = rows();
    const float gap = after[0]->bounds().y - after[1]->bounds().top();
    EXPECT_FLOAT_EQ(card.bounds().top() + gap, after[1]->bounds().y);
    EXPECT_FLOAT_EQ(after[2]->bounds().top() + gap, card.bounds().y);
    // The content holds the card too, the first row where it was under its top.
    EXPECT_GE(after[2]->bounds().y, 0);
    EXPECT_FLOAT_EQ(list.innerSize().height - after[0]->bounds().top(), fromTop);
    EXPECT_EQ(card.child<Widget>("pointers/p2").text(), "▲");
    EXPECT_EQ(card.child<Widget>("pointers/p1").text(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, SweepGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
