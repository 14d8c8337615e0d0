// Where the city scene puts its map and what lives on it, at both phone heights.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "app/screens/screens.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/scroll_view.h"
#include "framework/camera.h"
#include "framework/wating_layer.h"
#include "game/city/building_sprite.h"
#include "game/city/city_buildings.h"
#include "game/city/city_intro.h"
#include "game/city/city_layer.h"
#include "game/city/city_map.h"
#include "game/city/city_objects.h"
#include "game/pve/pve_layer.h"
#include "game/pve/zombie_figure.h"
#include "message/city/queues.h"
#include "state/config/city_rows.h"
#include "state/player.h"
#include "state/tables/tables.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

class CitySceneGeometry : public AtPhoneHeights<HudFixture> {
protected:
    // The zombie field, opened from the city once each has settled; null when it did not open.
    pveLayer* openZombieField() {
        runCityScene(true);
        wait(1);
        hideWating();
        runPveScene();
        wait(1);
        hideWating();
        return findPve();
    }
};

// The city opens at zoom 0.8 on a map of 4096 by 2208 anchored at its middle, in a content always as large as the
// zoomed map; the tiles lie under everything.
TEST_P(CitySceneGeometry, TheMapFillsItsContentAtTheZoom) {
    runCityScene(true);
    wait(1);
    const Node& map = city().map();
    const float zoom = map.scale();
    EXPECT_FLOAT_EQ(zoom, 0.8F);
    EXPECT_EQ(map.size(), (Size{4096, 2208}));
    EXPECT_EQ(map.anchor(), (Vec2{0.5F, 0.5F}));
    EXPECT_EQ(map.position(), (Vec2{2048 * zoom, 1104 * zoom}));
    EXPECT_EQ(map.parent()->size(), (Size{4096 * zoom, 2208 * zoom}));
    EXPECT_EQ(map.children().front()->zOrder(), 0);
    // The view is the HUD's room between its bars, and the map's middle shows in the middle of it.
    const Rect view = at("mapArea").screenBounds();
    EXPECT_EQ(map.parent()->parent()->screenBounds(), view);
    const Vec2 middle = map.toScreen({2048, 1104});
    EXPECT_NEAR(middle.x, 360, 0.01F);
    EXPECT_NEAR(middle.y, view.centre().y, 0.01F) << "at height " << height();
}

// The wheel zooms the city between 0.53 and 1.35, and may overshoot to 1.45 and 0.45 before it springs back; on a
// phone too tall for the map at 0.53 it stops where the map still fills the view.
TEST_P(CitySceneGeometry, TheCityZoomsWithinItsLimits) {
    runCityScene(true);
    wait(1);
    hideWating();  // nobody answers the entry's requests here
    const Rect view = at("mapArea").screenBounds();
    const Vec2 middle = view.centre();
    const float filling = std::max(720 / 4096.0F, view.height / 2208);
    for (const auto& [notches, overshoot, rest] :
         {std::tuple{40.0F, 1.45F, 1.35F}, {-40.0F, std::max(0.45F, filling), std::max(0.53F, filling)}}) {
        wheel(middle, notches);
        EXPECT_FLOAT_EQ(city().map().scale(), overshoot) << notches;
        wait(1);
        EXPECT_FLOAT_EQ(city().map().scale(), rest) << notches;
    }
}

// The animations, the treasure box, the gathering spot and the plane, each at its point and depth on the map.
TEST_P(CitySceneGeometry, TheMapsObjectsStandAtTheirPoints) {
    runCityScene(true);
    wait(1);
    city().objects().update();
    const Node& map = city().map();
    const struct {
        const char* name;
        Vec2 at;
        int z;
    } objects[]{{"SLG_DT1", {2048, 1104}, 10001},
                {"wu", {2048, 1104}, 10015},
                {"box", {1000, 2208 - 300}, 10010},
                {"cc", {2870, 988}, 10010},
                {"fj", {859, 1496}, 10021}};
    for (const auto& object : objects) {
        const Node& made = map.child(object.name);
        EXPECT_EQ(made.position(), object.at) << object.name;
        EXPECT_EQ(made.zOrder(), object.z) << object.name;
    }
    EXPECT_EQ(map.child("cc").scale(), 10);
    EXPECT_EQ(map.child("cc").anchor(), (Vec2{0.5F, 0.5F}));
}

// A townsman shows at his waypoint, behind the buildings, fades in for a second and walks in a straight line to the
// next waypoint, in twice his leg's time in thirties.
TEST_P(CitySceneGeometry, TownsfolkWalkFromWaypointToWaypoint) {
    runCityScene(true);
    wait(1);
    const Node& walkers = city().map().child("walkers");
    EXPECT_EQ(walkers.zOrder(), 10008);
    EXPECT_EQ(walkers.position(), Vec2(0, 0));
    const auto point = [](Long id) {
        const NetTable rows = qz.dbmanager.sql_fetch_rows("select x, y from cfg_city_effects_pos where id = ?", {id});
        EXPECT_EQ(rows.rowCount(), 1) << id;
        return Vec2{float(rows["x"]), float(rows["y"])};
    };
    for (int tenths = 0; tenths < 30 && walkers.children().empty(); ++tenths) wait(0.1F);
    ASSERT_FALSE(walkers.children().empty());
    const Node& walker = *walkers.children().front();
    const ConstTableRow figure = dd.myCityEffects.row(int(walker.tag()));
    const Long target = figure["targetpos"];
    const Vec2 from = point(figure["pos"]);
    ASSERT_GT(figure["face"], 0);
    ASSERT_GT(figure["time"], 0);
    const Vec2 to = point(target);
    const float seconds = 2 * float(figure["time"]);
    // Placed on the tick that shows him, less than a second ago.
    EXPECT_LT(walker.opacity(), 255);
    EXPECT_EQ(walker.position(), from);
    wait(1);
    const Vec2 started = walker.position();
    EXPECT_LT((started - from).length(), (to - from).length() / seconds + 1);
    wait(seconds / 2);
    const Vec2 halfway = walker.position();
    // On the straight line between the two.
    EXPECT_NEAR((halfway - from).x * (to - from).y, (halfway - from).y * (to - from).x,
                0.05F * (to - from).length() * (to - from).length());
    wait(seconds / 2 + 0.05F);
    EXPECT_EQ(figure["pos"], target);
}

// A take-off zooms to at least 1.3 in half a second, centring the plane as far as the map allows, and flashes over it.
TEST_P(CitySceneGeometry, ThePlaneTakesOffInTheMiddleOfTheView) {
    runCityScene(true);
    wait(1);
    city().objects().update();
    city().setZoomMove(offsetThatCentres({859, 1496}, 0.8F), 0, 0.8F);
    hideWating();
    const Node& map = city().map();
    tap(map.child("fj").screenBounds().centre());
    wait(0.6F);
    const auto& children = map.children();
    const auto flash =
        std::find_if(children.begin(), children.end(), [](const auto& c) { return c->name() == "effect/huic"; });
    ASSERT_NE(flash, children.end());
    EXPECT_EQ((*flash)->position(), (Vec2{859, 1496}));
    EXPECT_EQ((*flash)->zOrder(), 10020);
    constexpr float kZoom = 1.3F;
    EXPECT_FLOAT_EQ(map.scale(), kZoom);
    const float shown = at("mapArea").size().height;
    const Vec2 offset{std::clamp(-(859 * kZoom - 360), 720 - 4096 * kZoom, 0.0F),
                      std::clamp(-(1496 * kZoom - shown / 2), shown - 2208 * kZoom, 0.0F)};
    EXPECT_NEAR(map.parent()->position().x, offset.x, 0.5F);
    EXPECT_NEAR(map.parent()->position().y, offset.y, 0.5F);
}

// The intro's zombies stand at (2048, 1100); the view looks at the bottom edge at 1.2, and once the player goes on at
// (2200, 1008) at 1, then at (2600, 770) at 0.8; the night's line stands at (200, H − 200).
TEST_P(CitySceneGeometry, TheIntroLooksWhereItShould) {
    runCityScene(true);
    wait(1);
    hideWating();
    playIntro();
    const Node& intro = city().map().child("intro");
    EXPECT_EQ(intro.position(), (Vec2{2048, 1100}));
    EXPECT_EQ(intro.zOrder(), 10005);
    const auto expectView = [&](Vec2 point, float zoom) {
        const Vec2 offset = offsetThatCentres(point, zoom);
        EXPECT_FLOAT_EQ(city().map().scale(), zoom) << point.x;
        EXPECT_NEAR(city().map().parent()->position().x, offset.x, 0.5F) << point.x;
        EXPECT_NEAR(city().map().parent()->position().y, offset.y, 0.5F) << point.x;
    };
    wait(2.2F);
    expectView({3096, 0}, 1.2F);
    showIntroStart();
    tap(at("start/go"));
    wait(2.2F);
    expectView({2200, 1008}, 1);
    wait(5);
    expectView({2600, 770}, 0.8F);
    wait(9);
    const Node* night = director().scene().findChild(Tag(99'999'999));
    ASSERT_TRUE(night);
    EXPECT_EQ(night->child(1).position(), (Vec2{200, heightMinus(200)}));
}

// Moving to a plot centres the middle of its ground, by its size class from its lower left corner, and the wall's
// fixed point.
TEST_P(CitySceneGeometry, MovingToAPlotCentresItsGround) {
    runCityScene(true);
    wait(1);
    std::map<int, int> plotOfMod;
    for (const int pos : dd.cfgPos.keys()) {
        if (pos != kWallPlot) plotOfMod.try_emplace(dd.cfgPos[pos].mod, pos);
    }
    ASSERT_TRUE(plotOfMod.contains(1) && plotOfMod.contains(2) && plotOfMod.size() >= 3);
    const auto cornerOf = [](int pos) { return Vec2{float(dd.cfgPos[pos].x), 2208 - float(dd.cfgPos[pos].y)}; };
    std::vector<std::pair<int, Vec2>> cases{{kWallPlot, {2000, 900}},
                                            {plotOfMod[1], cornerOf(plotOfMod[1]) + Vec2{324, 162}},
                                            {plotOfMod[2], cornerOf(plotOfMod[2]) + Vec2{127, 63.5F}}};
    for (const auto& [mod, pos] : plotOfMod) {
        if (mod != 1 && mod != 2) cases.emplace_back(pos, cornerOf(pos) + Vec2{225, 112.5F});
    }
    for (const auto& [pos, centre] : cases) {
        MoveMapPointToScreenCenter(pos, 0, 1);
        wait(0.1F);
        const Vec2 offset = offsetThatCentres(centre, 1);
        EXPECT_NEAR(city().map().parent()->position().x, offset.x, 0.5F) << pos;
        EXPECT_NEAR(city().map().parent()->position().y, offset.y, 0.5F) << pos;
    }
}

// Construction dust stands at a fixed offset from its plot's origin by the size of what is built there, large on
// bare ground, plots 112 and 117 apart; the wall's stands on the map.
TEST_P(CitySceneGeometry, ConstructionDustStandsByTheBuildingsSize) {
    runCityScene(true);
    wait(1);
    const auto kindOf = [](int mod) {
        for (const int bid : dd.cfgBuilding.keys()) {
            if (dd.cfgBuilding[bid].mod == mod) return bid;
        }
        throw std::runtime_error("no such building");
    };
    std::vector<int> bare;
    for (const int pos : dd.cfgPos.keys()) {
        if (!dd.mybuilds.findRow("pos", pos) && pos != 112 && pos != 117 && pos != kWallPlot) bare.push_back(pos);
    }
    ASSERT_GE(bare.size(), 3U);
    const struct {
        int pos;
        std::optional<int> mod;
        Vec2 offset;
    } cases[]{{bare[0], std::nullopt, {324, 275}},
              {bare[1], plot_size::kSmall, {127, 128}},
              {bare[2], 3, {225, 178}},
              {112, plot_size::kSmall, {115, 90}}};
    CityBuildings& plots = city().buildings();
    const Seconds now = getServerTime();
    for (const auto& c : cases) {
        if (c.mod) dd.mybuilds.upsert("pos", c.pos).set("bid", kindOf(*c.mod)).set("level", 1);
        plots.updateBuilding();
        dd.mylists.upsert("type", 1).set("param1", c.pos).set("param2", 1).set("start", now).set("end", now + 600);
        plots.refresh();
        const Node& plot = plots.child(Tag(c.pos));
        EXPECT_EQ((plot.position() + plot.child("dust").position()), (plotOrigin(c.pos) + c.offset)) << c.pos;
        EXPECT_EQ(plot.child("dust").zOrder(), 18) << c.pos;
    }
    dd.mylists.upsert("type", 13).set("param1", kWallPlot).set("param2", 1).set("start", now).set("end", now + 600);
    plots.refresh();
    const Node& wallDust = city().map().child("dust");
    EXPECT_EQ(wallDust.position(), (Vec2{2350, 958}));
    EXPECT_EQ(wallDust.zOrder(), 10007);
}

// Power that collected training adds floats from (190, H − 80).
TEST_P(CitySceneGeometry, CollectedPowerFloatsOverThePowerFigure) {
    runCityScene(true);
    wait(1);
    qz.net->addEventListener(Qmb_Queue_QueueAction, [](Message& m) {
        QueueActionResult r;
        m.read(r.action, r.type, r.power);
        return r;
    });
    at("effect").removeAllChildren();
    receive(Qmb_Queue_QueueAction, 7, 3, 500);
    ASSERT_EQ(at("effect").children().size(), 1U);
    const auto& gain = static_cast<const Widget&>(*at("effect").children().front());
    EXPECT_EQ(gain.text(), "+500");
    EXPECT_EQ(gain.position(), (Vec2{190, heightMinus(80)}));
}

// A plot's own marks, from its middle: the hand over it (lower on the wall), the free-finish badge by the plot's size
// (by its own point on the wall), and its floating gains.
TEST_P(CitySceneGeometry, APlotsMarksStandFromItsMiddle) {
    runCityScene(true);
    wait(1);
    CityBuildings& plots = city().buildings();
    const auto plot = [&](int pos) -> BuildingSprite& { return static_cast<BuildingSprite&>(plots.child(Tag(pos))); };
    const auto builtOn = [&](int mod) {
        for (const int pos : dd.cfgPos.keys()) {
            if (dd.cfgPos[pos].mod != mod || pos == kWallPlot) continue;
            dd.mybuilds.upsert("pos", pos).set("bid", building::Embassy).set("level", 1);
            return pos;
        }
        throw std::runtime_error("no such plot");
    };
    const int small = builtOn(plot_size::kSmall), large = builtOn(plot_size::kLarge), medium = builtOn(3);
    dd.mybuilds.upsert("pos", kWallPlot).set("bid", building::Wall).set("level", 1);
    plots.updateBuilding();

    plot(medium).flash(true);
    EXPECT_EQ(plot(medium).child("hand").position(), (Vec2{20, 60}));
    plot(medium).flash(false);
    plot(kWallPlot).flash(true);
    EXPECT_EQ(plot(kWallPlot).child("hand").position(), (Vec2{20, -150}));
    plot(kWallPlot).flash(false);

    const Seconds now = getServerTime();
    for (const auto& [pos, at] : {std::pair{small, Vec2{0, 60}},
                                  {large, Vec2{-30, 120}},
                                  {medium, Vec2{0, 120}},
                                  {kWallPlot, Vec2{260, -100}}}) {
        dd.mylists.upsert("type", 1).set("param1", pos).set("param2", 1).set("start", now).set("end", now + 1);
        plot(pos).showCanUp();
        EXPECT_EQ(plot(pos).child("free").position(), at) << pos;
    }

    plot(medium).showGetRes(40);
    EXPECT_EQ(plot(medium).child(999).position(), (Vec2{0, 0}));
    plot(kWallPlot).showGetArmys(dd.cfgSoldier.keys().front(), 5);
    EXPECT_EQ(plot(kWallPlot).child(999).position(), (Vec2{250, -200}));
}

// The level-up burst stands on the map by the building's size, plots 112 and 117 included.
TEST_P(CitySceneGeometry, TheLevelUpBurstStandsByTheBuildingsSize) {
    runCityScene(true);
    wait(1);
    int small = 0;
    for (const int bid : dd.cfgBuilding.keys()) {
        if (dd.cfgBuilding[bid].mod == plot_size::kSmall && bid != building::Wall) small = bid;
    }
    ASSERT_GT(small, 0);
    dd.mybuilds.upsert("pos", 112).set("bid", small).set("level", 1);
    CityBuildings& plots = city().buildings();
    plots.updateBuilding();
    const auto burstAt = [&](int pos) {
        plots.showBuildingUpLevel(pos);
        for (const auto& made : city().map().children()) {
            if (made->zOrder() == 10012) return made->position();
        }
        throw std::runtime_error("no burst");
    };
    EXPECT_EQ(burstAt(112), (plotOrigin(112) + Vec2{127, 128}));
    wait(1);
    int bare = 0;
    for (const int pos : dd.cfgPos.keys()) {
        if (!dd.mybuilds.findRow("pos", pos) && pos != kWallPlot) bare = pos;
    }
    EXPECT_EQ(burstAt(bare), (plotOrigin(bare) + Vec2{324, 275}));
}

// A building on a plot above the player's level carries its clock in its middle, but higher on the watchtower and
// the embassy.
TEST_P(CitySceneGeometry, ABuildingsClockStandsInItsMiddle) {
    runCityScene(true);
    wait(1);
    ASSERT_EQ(dd.myinfo["level"], 15);
    int locked = 0;
    for (const int pos : dd.cfgPos.keys()) {
        if (dd.cfgPos[pos].lv > 15 && dd.cfgPos[pos].lv < 99 && pos != kWallPlot) locked = pos;
    }
    ASSERT_GT(locked, 0);
    CityBuildings& plots = city().buildings();
    auto& plot = static_cast<BuildingSprite&>(plots.child(Tag(locked)));
    for (const auto& [bid, at] : {std::pair{int(building::Watchtower), Vec2{0, -80}},
                                  {int(building::Embassy), Vec2{0, -40}},
                                  {int(building::Hospital), Vec2{0, 0}}}) {
        plot.updateRemove();
        plot.setBuildingFrame(bid, 1);
        EXPECT_EQ(plot.child("lock").position(), at) << bid;
    }
}

// The zombie field's view is the HUD's map area; its map, 1000 by 2000 and anchored at its middle, opens at scale 1
// with the map's middle at the middle of the view, and zooms between 0.9 and 1.
TEST_P(CitySceneGeometry, TheZombieFieldOpensOnTheMiddleOfItsMap) {
    pveLayer* field = openZombieField();
    ASSERT_TRUE(field);
    const Rect area = hudBars().mapArea();
    auto& view = static_cast<ScrollView&>(field->child(Tag(11)));
    EXPECT_EQ(view.size(), area.size());
    EXPECT_EQ(view.position(), (Vec2{0, area.y}));
    EXPECT_EQ(view.innerSize(), (Size{1000, 2000}));
    EXPECT_EQ(view.offset(), (Vec2{-140, area.height / 2 - 1000}));
    const Node& map = view.innerContainer().child("map");
    EXPECT_EQ(map.size(), (Size{1000, 2000}));
    EXPECT_EQ(map.anchor(), (Vec2{0.5F, 0.5F}));
    EXPECT_EQ(map.position(), (Vec2{500, 1000}));
    EXPECT_FLOAT_EQ(map.scale(), 1);
    // The wheel zooms the field between 0.9 and 1, overshooting to 0.85 and 1.2 before it springs back.
    const Vec2 middle{360, area.y + area.height / 2};
    for (const auto& [notches, overshoot, rest] : {std::tuple{40.0F, 1.2F, 1.0F}, {-40.0F, 0.85F, 0.9F}}) {
        wheel(middle, notches);
        EXPECT_FLOAT_EQ(map.scale(), overshoot) << notches;
        wait(1);
        EXPECT_FLOAT_EQ(map.scale(), rest) << notches;
    }
}

// A zombie's level badge stands at (70, 50) of its figure, its "Lv" 15 left of the badge's point and its digits 10
// apart from it; a figure mirrored to face right carries the badge as far from its other side.
TEST_P(CitySceneGeometry, AZombiesBadgeStandsAt70By50) {
    pveLayer* field = openZombieField();
    ASSERT_TRUE(field);
    Node& map = static_cast<ScrollView&>(field->child(Tag(11))).innerContainer().child("map");
    NetTable zombies = tables::myZombie();
    for (const auto& [level, star, background] :
         {std::tuple{7, 3, "levelBG1"}, {42, 4, "levelBG"}, {135, 5, "levelBG"}}) {
        SCOPED_TRACE(level);
        const ConstTableRow zombie =
            zombies.upsert("id", 900 + level).set("info", 2).set("level", level).set("star", star);
        Sprite& figure = makeZombieFigure(map, zombie);
        playZombieFrames(figure, 2, 1, 1, false);
        const Node& badge = figure.child(Tag(kZombieBadgeTag));
        EXPECT_EQ(badge.position(), (Vec2{70, 50}));
        const auto& parts = badge.children();
        const std::string digits = std::to_string(level);
        ASSERT_EQ(parts.size(), 2 + digits.size());
        EXPECT_EQ(static_cast<const Sprite&>(*parts[0]).frame().texture(),
                  pictures().get(std::string("images/pve/zombieLevel/") + background + ".png").texture());
        EXPECT_EQ(parts[1]->position(), (Vec2{-15, 0}));
        for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(parts[2 + i]->position(), (Vec2{10 * float(i), 0}));
        playZombieFrames(figure, 2, 1, 1, true);
        EXPECT_EQ(badge.position(), (Vec2{figure.size().width - 70, 50}));
    }
}

// Figures lower on the field are drawn in front, at depth 3000 less their height; a touch begun on a figure's frame
// opens its fight when it ends in the 132 by 160 about the figure's point, and of two figures under the finger the
// one behind, higher on the map, is taken.
TEST_P(CitySceneGeometry, AZombiesDepthFollowsItsHeightAndATapTakesItsBox) {
    registerScreens();
    pveLayer* field = openZombieField();
    ASSERT_TRUE(field);
    for (const Long id : {1, 2}) dd.myZombie.upsert("id", id).set("info", 5).set("level", 6 + id).set("star", 1);
    field->showPve();
    wait(0.5F);
    Sprite* front = field->figureOf(1);
    Sprite* back = field->figureOf(2);
    ASSERT_TRUE(front && back);
    Node& map = field->map();
    const Rect area = hudBars().mapArea();
    const Vec2 middle = map.toLocal({360, area.y + area.height / 2});
    front->setPosition(middle);
    back->setPosition(middle + Vec2{0, 30});
    wait(0.2F);
    for (const Sprite* figure : {front, back})
        EXPECT_EQ(figure->zOrder(), 3000 - int(figure->position().y)) << figure->tag();
    EXPECT_GT(front->zOrder(), back->zOrder());

    const auto touch = [&](Vec2 from, Vec2 to) {
        press(map.toScreen(from));
        step();
        release(map.toScreen(to));
        wait(1);
        const bool opened = pop.isShowing(screen::pve);
        const std::string name = opened ? pop.getDialog(screen::pve)->child<Widget>("choose/name").text() : "";
        if (opened) {
            pop.onClosePopDialog(screen::pve);
            wait(1);
        }
        return name;
    };
    // The frames are 120 by 124: a finger that ends past them, but in the box, still opens the fight.
    const struct {
        Vec2 from, to;
        bool opens;
    } touches[] = {{{-58, -40}, {-64, -40}, true},
                   {{-58, -40}, {-68, -40}, false},
                   {{0, -60}, {0, -69}, true},
                   {{58, -40}, {64, -40}, true},
                   {{-66, -40}, {-66, -40}, false}};
    for (const auto& t : touches) {
        const std::string name = touch(middle + t.from, middle + t.to);
        EXPECT_EQ(!name.empty(), t.opens) << t.from.x << "," << t.from.y << " to " << t.to.x << "," << t.to.y;
        if (t.opens) {
            EXPECT_TRUE(name.ends_with(".7")) << name;
        }
    }
    EXPECT_TRUE(touch(middle + Vec2{0, 10}, middle + Vec2{0, 10}).ends_with(".8")) << "the one behind";
}

// A walker first stands 5 s on its spot, then walks 20 map units a second (those on a spot without room stand).
TEST_P(CitySceneGeometry, AZombieWalks20ASecond) {
    pveLayer* field = openZombieField();
    ASSERT_TRUE(field);
    constexpr Long kWalkers = 6;
    for (Long id = 1; id <= kWalkers; ++id) dd.myZombie.upsert("id", id).set("info", 1).set("level", 3).set("star", 1);
    field->showPve();
    wait(1);
    std::map<Long, Vec2> spots;
    for (Long id = 1; id <= kWalkers; ++id) {
        ASSERT_TRUE(field->figureOf(id)) << id;
        spots[id] = field->figureOf(id)->position();
    }
    wait(3.8F);
    for (const auto& [id, spot] : spots) EXPECT_EQ(field->figureOf(id)->position(), spot) << "zombie " << id;
    wait(1.5F);
    std::map<Long, Vec2> from;
    for (const auto& [id, spot] : spots) from[id] = field->figureOf(id)->position();
    wait(0.25F);
    float farthest = 0;
    for (const auto& [id, at] : from) {
        const Vec2 gone = field->figureOf(id)->position() - at;
        farthest = std::max(farthest, std::hypot(gone.x, gone.y));
    }
    EXPECT_NEAR(farthest, 5, 0.5F) << "a quarter of a second's walk";
}

INSTANTIATE_TEST_SUITE_P(Phones, CitySceneGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
