/*
 * Checks the geometry of the two worlds, the fixed sites on them, the terrain and its noise, and
 * the speed, load and make-up of marching armies. Cells are numbered from 1 along the rows, so a
 * cell id means something only together with the width of its world. The terrain tests compare
 * each fast path, whole-world painting, span blending and the noise grid, with the plain
 * cell-by-cell calculation. The march tests read soldier data from the shared test configuration
 * and take bonuses through a function from id to value.
 */
#include <gmock/gmock.h>

#include "native/cell_noise.h"
#include "state/config/army_rows.h"
#include "state/rules/march.h"
#include "state/rules/terrain.h"
#include "state/rules/world_sites.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

// Keeps the order of the sites, which ElementsAre checks along with the values.
std::vector<int> anchorsOf(Sites sites) {
    std::vector<int> anchors;
    for (const Site& site : sites) anchors.push_back(site.gid1());
    return anchors;
}

TEST(WorldCells, EdgesOfBothWorlds) {
    // An id is y * width + x + 1, so 641 starts the second row of a world 640 wide. Id 0 must come
    // out as row -1, which takes division that rounds down, not towards zero.
    EXPECT_EQ(cellXY(641, kHomeWorldWidth), (CellXY{0, 1}));
    EXPECT_EQ(cellXY(0, kHomeWorldWidth), (CellXY{639, -1}));
    // A column past the right edge gives 0, which is no cell, instead of the first cell of the
    // next row.
    EXPECT_EQ(cellId({200, 0}, kRoomWorldWidth), 0);
    EXPECT_EQ(areaOf(409'600, kHomeWorldWidth), 1600);
    // Areas are 16 cells a side and numbered in rows of 40 in both worlds. The room's last cell
    // lies in column 12 of row 12: 12 * 40 + 12 + 1 = 493.
    EXPECT_EQ(areaOf(40'000, kRoomWorldWidth), 493);
    EXPECT_EQ(areaOrigin(493), (CellXY{192, 192}));
    // Nonsense from the server stays off the map, far enough for the player's count from 1, and never wraps onto it.
    constexpr Long kRowsBeyondAnInt = 641 + kHomeWorldWidth * (Long(1) << 32);
    // The row here is 2^32 + 1, which would become row 1 if it were cut to 32 bits before being
    // limited.
    EXPECT_FALSE(isOnMap(cellXY(kRowsBeyondAnInt, kHomeWorldWidth), kHomeWorldWidth));
    EXPECT_EQ(cellXY(INT64_MAX, kHomeWorldWidth).y, INT32_MAX / 2);
    EXPECT_EQ(cellXY(INT64_MIN, kRoomWorldWidth).y, -(INT32_MAX / 2));
}

TEST(WorldSites, StandWhereTheServerHasThem) {
    EXPECT_THAT(anchorsOf(strongholdSites(false)), testing::ElementsAre(68588, 160708, 43132, 340372, 248252, 365828,
                                                                        339948, 247748, 365692, 69012, 161212, 43268));
    EXPECT_THAT(anchorsOf(strongholdSites(true)), testing::ElementsAre(19900, 10051, 30051, 10151, 30151));
    EXPECT_THAT(anchorsOf(districtCores()), testing::ElementsAre(136534, 136746, 272426, 272214));
    EXPECT_THAT(anchorsOf(districts()), testing::ElementsAre(135252, 271144, 270932, 135464));

    // In the room, 20302 is cell (101, 101) and 19900 is (99, 99): a cell of a site leads to the
    // site's first cell.
    EXPECT_EQ(siteAnchor(20302, true), 19900);
    EXPECT_EQ(siteAnchor(69229, false), 68588);
    EXPECT_EQ(siteAnchor(136535, false), 136534);
    EXPECT_TRUE(districtOfTower(138457));
    // These ids span rows 203 to 218, which hold the two upper districts but not the two lower
    // ones, hence two times 28 cells.
    int strongSpace = 0;
    for (int cid = 130'000; cid < 140'000; ++cid) strongSpace += districtOfStrongSpace(cid) != nullptr;
    EXPECT_EQ(strongSpace, 2 * 28);

    // The capital that the overview shows at (320, 320), with the cells its walls reach over, holds nothing, and a tap
    // on it is not a site's; the room has none.
    EXPECT_EQ(capitalSite().gid1(), 204480);
    for (const auto& [x, y, terrain] : {std::tuple{319, 319, Terrain::Stronghold},
                                        {321, 321, Terrain::Stronghold},
                                        {318, 322, Terrain::Stronghold},
                                        {317, 320, Terrain::Open}}) {
        EXPECT_EQ(terrainAt({x, y}, false), terrain) << x << " " << y;
    }
    // A cell that belongs to no listed site is returned as it is.
    EXPECT_EQ(siteAnchor(204481, false), 204481);
    EXPECT_FALSE(isSiteCell(cellId({119, 119}, kRoomWorldWidth), true));
}

// The function keeps its own copy of the map, so it may outlive the argument; an id not listed
// counts as 0.
EffectTotal effects(std::map<Id, Long> values) {
    return [values](Id id) { return values.contains(id) ? values.at(id) : 0; };
}

// The overview paints the whole world at once; it must be the land that the map and the server know, cell by cell.
TEST(Terrain, TheWholeWorldIsTheLandOfEachCell) {
    for (const bool inRoom : {false, true}) {
        const int width = inRoom ? kRoomWorldWidth : kHomeWorldWidth;
        const std::vector<Terrain> whole = terrainOfWorld(inRoom);
        // The size has to be right before the loops below index into the vector.
        ASSERT_EQ(whole.size(), std::size_t(width * width));
        // Differences are counted so that a wrong rule fails once with a number, not once for each
        // of 409,600 cells.
        int differ = 0;
        for (int y = 0; y < width; ++y) {
            for (int x = 0; x < width; ++x) differ += whole[std::size_t(y * width + x)] != terrainAt({x, y}, inRoom);
        }
        EXPECT_EQ(differ, 0) << (inRoom ? "room" : "home");
    }
}

// Every blend of two rolls, at every step of every span it takes, against the division it stands for.
TEST(Terrain, ASpansBlendIsTheDivisionOfTheNoise) {
    for (int span = 1; span <= SpanBlend::kLongestSpan; ++span) {
        const SpanBlend blend(span);
        for (int step = 0; step < span; ++step) {
            const SpanBlend::Step at = blend.step(step);
            // The first roll takes its two ends and the second its whole range.
            for (const int from : {0, kNoiseRange - 1}) {
                for (int to = 0; to < kNoiseRange; ++to) {
                    ASSERT_EQ(at(from, to), noiseBlend(from, to, step, span)) << span << " " << step << " " << from;
                }
            }
        }
    }
    // A span longer than the limit is refused on construction instead of giving wrong blends.
    EXPECT_THROW(SpanBlend(SpanBlend::kLongestSpan + 1), Error);
}

TEST(Terrain, TheNoiseGridIsTheNoiseOfEachCell) {
    // The last span of each row and column is therefore cut short: 203 = 2 * 70 + 63. Both ways of
    // reading the grid, by cell and by row, must agree there too.
    constexpr int kWidth = 203;  // no span divides it
    for (const int span : {2, 3, 5, 40, 70}) {
        const NoiseGrid grid(kWidth, span, 31);
        for (int y = 0; y < kWidth; ++y) {
            const NoiseGrid::Row row = grid.row(y);
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(grid.at({x, y}), cellNoise({x, y}, span, 31)) << span;
                ASSERT_EQ(row.at(x), cellNoise({x, y}, span, 31)) << span;
            }
        }
    }
}

TEST(MarchRules, TheSlowestKindSetsThePace) {
    const Config& config = test::gameConfig();
    const EffectTotal effect = effects({{401, 100}, {392, 50}, {402, 200}, {412, 300}, {413, 400}});
    const auto speedOf = [&](Id soldier) { return Long(config.cfgSoldier[soldier].speed); };
    // Effects are thousandths on top of 1000: 1150 fits 100 + 50, 1350 adds the 200 of effect 402,
    // and 1650 the 300 of effect 412 for reinforcing. A kind with no soldiers does not slow the
    // army, and an army of nobody has speed 0.
    const std::tuple<Army, Errand, Long> cases[]{
        {{{1, 5}, {21, 5}}, Errand::Other, speedOf(1) * 1150}, {{{1, 0}, {21, 5}}, Errand::Other, speedOf(21) * 1350},
        {{{21, 5}}, Errand::Reinforce, speedOf(21) * 1650},    {{{11, 5}}, Errand::Npc, speedOf(11) * 1550},
        {{{201, 5}}, Errand::Npc, speedOf(201) * 1150},        {{{1, 0}}, Errand::Other, 0},
    };
    for (const auto& [army, errand, speed] : cases) EXPECT_EQ(marchSpeed(config, army, effect, errand), speed);

    // Cell 1 is (0, 0), so (3, 4) is 5 cells away, at 10 seconds each for this speed. The diagonal
    // of 1.41 cells takes 14.1 seconds, rounded up to 15.
    EXPECT_EQ(marchSeconds(1, cellId({3, 4}, 200), 200, 100'000), 50);
    EXPECT_EQ(marchSeconds(1, cellId({1, 1}, 640), 640, 100'000), 15);
    // An army without speed takes 0 seconds rather than dividing by zero.
    EXPECT_EQ(marchSeconds(1, 2, 640, 0), 0);
}

TEST(MarchRules, CapLoadAndTheBlock) {
    const Config& config = test::gameConfig();
    EXPECT_EQ(troopCap(effects({{1, 1000}, {551, 1}})), 1001);
    // 100 and 50 thousandths make 1.15, times 100 soldiers.
    EXPECT_EQ(armyLoad(config, {{1, 100}}, effects({{406, 100}, {393, 50}})), config.cfgSoldier[1].count * 115);
    EXPECT_EQ(loadInResource(config, 1000, 5, 3), 142);
    EXPECT_EQ(loadInResource(config, 1000, 13, 3), 1000);
    EXPECT_EQ(loadInResource(config, 1000, 5, 99), 1000);

    // All places not set here must be 0; the 5 of soldier 100 gets no place in the block.
    std::vector<Long> block(kTroopBlockLength);
    block[1] = 7, block[6] = 8, block[21] = 9, block[24] = 1;
    EXPECT_EQ(troopBlock(config, {{2, 7}, {11, 8}, {204, 9}, {100, 5}}, true), block);
    // Without the soldier's configuration row there is no block at all, not one filled with zeros.
    EXPECT_THAT(troopBlock(Config(), {{2, 7}}, true), testing::IsEmpty());
}

}  // namespace
}  // namespace qelt
