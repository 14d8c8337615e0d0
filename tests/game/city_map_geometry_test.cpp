// Where the ground, the plots and what floats over them stand on the city map, in its own units: 4096 by 2208 from
// its lower left corner, y up.
#include <set>
#include <tuple>

#include "engine/gfx/pictures.h"
#include "game/city/building_sprite.h"
#include "game/city/city_map.h"
#include "game/city/city_tiles.h"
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

}  // namespace
}  // namespace qelt::test
