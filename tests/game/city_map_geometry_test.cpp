// Where the ground, the plots and what floats over them stand on the city map, in its own units: 4096 by 2208 from
// its lower left corner, y up.
#include <set>
#include <tuple>

#include "engine/gfx/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "game/city/building_sprite.h"
#include "game/city/city_map.h"
#include "game/city/city_soldiers.h"
#include "game/city/city_tiles.h"
#include "game/city/plot_markers.h"
#include "state/config/city_rows.h"
#include "tests/support/reader_fixture.h"

namespace qelt::test {
namespace {

using CityMapGeometry = ReaderFixture;

// 16 columns and 9 rows of 256 each, row 0 at the top edge, row 8 reaching 96 below the bottom one.
TEST_F(CityMapGeometry, TheGroundIsAGridOf256FromTheTop) {
    EXPECT_EQ(kCityMap, (Size{4096, 2208}));
    auto& tiles = scene().add<CityTiles>(false);
    ASSERT_EQ(tiles.children().size(), 144U);
    std::set<std::tuple<float, float, float, float>> expected, laid;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 16; ++column)
            expected.emplace(256.0F * float(column), 2208 - 256.0F * float(row + 1), 256, 256);
    }
    for (const auto& tile : tiles.children()) {
        const Rect at = tile->bounds();
        laid.emplace(at.x, at.y, at.width, at.height);
    }
    EXPECT_EQ(laid, expected);
}

// A plot stands at the middle of its ground, whose lower left corner is the row's x and 2208 less its y.
TEST_F(CityMapGeometry, APlotStandsAtTheMiddleOfItsGround) {
    if (!pictures().hasSheet(kBuildsSheet)) pictures().addSheet(kBuildsSheet);
    int checked = 0;
    for (const int pos : dd.cfgPos.keys()) {
        const PlotRow& row = dd.cfgPos[pos];
        auto& plot = scene().add<BuildingSprite>(row);
        EXPECT_EQ(plotOrigin(pos), (Vec2{float(row.x), 2208 - float(row.y)}));
        const Rect ground = plot.children().front()->bounds();
        EXPECT_EQ((plot.position() + Vec2{ground.x, ground.y}), plotOrigin(pos)) << pos;
        plot.removeFromParent();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Over a plot, offsets are from its origin: the level badge (32 by 35) and the ready tag (65 by 74) stand around
// theirs, a name's left middle 34 over the origin at its own x, as long as the name with 28 before it (behind the
// badge) and 14 after, so that neighbours' names keep apart; the wall's badge and tag stand at fixed points, whatever
// offsets they are given. One digit stands in the badge's middle, two 10 apart.
TEST_F(CityMapGeometry, APlotsMarkersStandAtItsOriginAndTheWallsAtFixedPoints) {
    auto& markers = scene().add<PlotMarkers>();
    const int pos = dd.cfgPos.keys().front();
    ASSERT_NE(pos, kWallPlot);
    const Vec2 offset{50, 40}, at = plotOrigin(pos) + offset;
    markers.addLevel(pos, 7, offset);
    markers.addLevel(kWallPlot, 12, offset);
    markers.addResTag(pos, building::OilWell, offset);
    markers.addResTag(kWallPlot, building::Wall, offset);
    markers.addLevelName(pos, building::Headquarters, offset.x);
    const auto centre = [&](const std::string& name) { return markers.child(name).bounds().centre(); };
    EXPECT_EQ(centre("badge" + std::to_string(pos)), at);
    EXPECT_EQ(centre("badge301"), (Vec2{2220, 880}));
    EXPECT_EQ(markers.child("ready" + std::to_string(pos)).bounds(), (Rect{at.x - 32.5F, at.y - 37, 65, 74}));
    EXPECT_EQ(centre("ready301"), (Vec2{2300, 988}));
    EXPECT_EQ(markers.child("name").bounds().x, at.x);
    EXPECT_EQ(markers.child("name").position(), (Vec2{at.x, plotOrigin(pos).y + 34}));
    const auto& name = markers.child<Label>("name");
    EXPECT_FLOAT_EQ(name.size().width,
                    measureText({.runs = {{.text = name.text()}}, .style = name.style()}).width + 42);
    EXPECT_EQ(markers.child("badge" + std::to_string(pos)).size(), (Size{32, 35}));
    const auto digits = [&](const std::string& name) {
        std::vector<Vec2> at;
        for (const auto& digit : markers.child(name).children()) at.push_back(digit->position());
        return at;
    };
    EXPECT_EQ(digits("badge" + std::to_string(pos)), (std::vector<Vec2>{{16, 18}}));
    EXPECT_EQ(digits("badge301"), (std::vector<Vec2>{{10, 18}, {20, 18}}));
}

// The wall's three pieces stand on their corners; a block's figures around its slot, the first at it, the second 23
// left and 9 lower, each drawn in its rank's order.
TEST_F(CityMapGeometry, SoldiersStandAroundTheirSlotsAndTheWallOnItsCorners) {
    pictures().addSheet("images/city/city_armys.plist");
    dd.soliders.upsert("soldierid", 1).set("count", 9000);
    auto& soldiers = scene().add<CitySoldiers>();
    soldiers.updateCityArmys();
    std::vector<Rect> walls;
    for (const auto& piece : soldiers.children()) {
        if (piece->name() != "standing") walls.push_back(piece->bounds());
    }
    ASSERT_EQ(walls.size(), 3U);
    for (const auto& [wall, corner] : {std::pair{0, Vec2{950, 190}}, {1, Vec2{1466, 450}}, {2, Vec2{1860, 660}}}) {
        EXPECT_EQ((Vec2{walls[wall].x, walls[wall].y}), corner) << wall;
    }
    const NetTable slots = qz.dbmanager.sql_fetch_rows("select * from client_army_show where pos = 1");
    ASSERT_EQ(slots.rowCount(), 1);
    const Vec2 slot{float(slots.row(1)["x"]), float(slots.row(1)["y"])};
    EXPECT_EQ(soldiers.child(4005).position(), (Vec2{slot.x, 2208 - slot.y}));
    EXPECT_EQ(soldiers.child(4005).zOrder(), 4005);
    EXPECT_EQ(soldiers.child(4008).position(), (Vec2{slot.x - 23, 2208 - (slot.y + 9)}));
}

// Every figure of a block by its rank, from the block's slot (y down): nine around the slot for men and horses, two
// for vehicles, three quarters of the men's steps apart.
TEST_F(CityMapGeometry, EachFigureOfABlockHasItsPlace) {
    pictures().addSheet("images/city/city_armys.plist");
    dd.soliders.upsert("soldierid", 1).set("count", 1'000'000'000);
    dd.soliders.upsert("soldierid", 21).set("count", 1'000'000'000);
    auto& soldiers = scene().add<CitySoldiers>();
    soldiers.updateCityArmys();
    const auto slotOf = [](int pos) {
        const NetTable slots =
            qz.dbmanager.sql_fetch_rows("select * from client_army_show where pos = " + std::to_string(pos));
        return Vec2{float(slots.row(1)["x"]), float(slots.row(1)["y"])};
    };
    const struct {
        int tag;
        Vec2 offset;
    } cases[]{{4005, {0, 0}},   {4008, {-23, 9}},         {4002, {23, -9}},        {4004, {-23, -9}},
              {4007, {-46, 0}}, {4001, {0, -18}},         {4006, {23, 9}},         {4009, {0, 18}},
              {4003, {46, 0}},  {6005, {17.25F, -6.75F}}, {6008, {-17.25F, 6.75F}}};
    for (const auto& [tag, offset] : cases) {
        const Vec2 slot = slotOf(tag / 1000 == 6 ? 11 : 1);
        EXPECT_EQ(soldiers.child(tag).position(), (Vec2{slot.x + offset.x, 2208 - (slot.y + offset.y)})) << tag;
    }
}

// A marching group's figures stand around its holder by its size and facing, and its last leg ends at (2750, 908).
TEST(CityMarchGeometry, MarchingFiguresKeepTheirFormation) {
    const struct {
        std::size_t figures;
        int facing;
        std::vector<Vec2> places;
    } cases[]{
        {1, 3, {{0, 0}}},
        {2, 1, {{-10, 10}, {10, -10}}},
        {2, 3, {{10, -10}, {-10, 10}}},
        {2, 2, {{-10, -10}, {10, 10}}},
        {2, 4, {{-10, -10}, {10, 10}}},
        {3, 1, {{-20, 10}, {0, 0}, {10, 20}}},
        {3, 2, {{0, 0}, {-20, 10}, {10, 20}}},
        {3, 3, {{0, 0}, {30, -10}, {10, 20}}},
        {3, 4, {{0, -20}, {30, -10}, {0, 0}}},
    };
    for (const auto& [figures, facing, places] : cases) {
        std::vector<Vec2> laid;
        for (std::size_t figure = 0; figure < figures; ++figure)
            laid.push_back(formationPlace(figures, facing, figure));
        EXPECT_EQ(laid, places) << figures << " facing " << facing;
    }
    EXPECT_EQ(kMarchEnd, (Vec2{2750, 908}));
}

}  // namespace
}  // namespace qelt::test
