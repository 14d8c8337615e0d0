/*
 * Converts between cells of the world and points on the overview picture, lists the sites to mark
 * there, and paints the land as a bitmap with one pixel per cell. The room flag given at
 * construction decides the world's width, its sites and its terrain. Painted land is therefore
 * kept by that flag and shared by all charts.
 */
#include "game/view/world/overview_chart.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/gfx/color_mix.h"
#include "native/cell_noise.h"
#include "native/map/map_plan.h"
#include "state/rules/terrain.h"
#include "state/rules/world_sites.h"

namespace qelt {
namespace {

// The middle of the home world has no site, but it is marked like one.
constexpr OverviewSite kCapital{.id = 10, .cid = cellId({319, 319}, kHomeWorldWidth), .isCapital = true};
constexpr std::size_t kPlainRoomSites = 2;  // the first of a room have no rich land

constexpr Color kMeadow = Color::hex(0x6a9a4c), kPasture = Color::hex(0x9cbb62), kSteppe = Color::hex(0xc9bd7a);
constexpr Color kForest = Color::hex(0x35663a), kRock = Color::hex(0x8f8a78), kSunlitRock = Color::hex(0xe4e0d2);
constexpr Color kWater = Color::hex(0x4a94bd), kSand = Color::hex(0xdccb93);
constexpr std::uint32_t kLushnessSeed = 31, kDrynessSeed = 32;

// Blending is most of the work of painting the land, and the grass takes only so many shades.
Color grassOf(int lushness) {
    // Built on the first call only. The last shade stays just short of pure pasture, as i never
    // reaches kNoiseRange.
    static const auto shades = [] {
        std::array<Color, kNoiseRange> each;
        for (int i = 0; i < kNoiseRange; ++i) each[std::size_t(i)] = mix(kMeadow, kPasture, float(i) / kNoiseRange);
        return each;
    }();
    return shades[std::size_t(std::clamp(lushness, 0, kNoiseRange - 1))];
}

// The colour of the bare ground, from its lushness and its dryness.
Color groundOf(int lushness, int dryness) {
    // Steppe starts to show above 55 % of the dryness range: 75 % gives a share of 0.44, the very
    // top 0.99. Below 55 % the share is negative.
    return mix(grassOf(lushness), kSteppe, (float(dryness) / kNoiseRange - 0.55F) * 2.2F);
}

// The light falls from the cell before it in its row.
Color landColor(Color ground, Terrain terrain, Terrain sunward) {
    // In a row of mountains only the first is sunlit, the ones behind it are plain rock, and open
    // ground just after them is darkened as their shadow.
    switch (terrain) {
        case Terrain::Open: return mix(ground, kForest, sunward == Terrain::Mountain ? 0.45F : 0);
        case Terrain::Forest: return mix(ground, kForest, sunward == Terrain::Forest ? 0.62F : 0.4F);
        case Terrain::Mountain: return mix(ground, sunward == Terrain::Mountain ? kRock : kSunlitRock, 0.75F);
        case Terrain::Lake: return mix(ground, kWater, sunward == Terrain::Lake ? 0.95F : 0.7F);
        default: return kSand;
    }
}

}  // namespace

OverviewChart::OverviewChart(bool inRoom) : _inRoom(inRoom), _width(inRoom ? kRoomWorldWidth : kHomeWorldWidth) {}

// Rounded down to whole points, so cellAt need not give back exactly the same cell.
Vec2 OverviewChart::getMapPositon(int cid) const {
    const MapPlan plan{.width = _width};
    const Vec2 point = plan.centreOf(cid);
    return {std::floor(point.x / plan.size().width * kLand.width),
            std::floor(point.y / plan.size().height * kLand.height) + kLand.y};
}

int OverviewChart::cellAt(Vec2 point) const {
    const MapPlan plan{.width = _width};
    const Vec2 onMap{point.x / kLand.width * plan.size().width,
                     (point.y - kLand.y) / kLand.height * plan.size().height};
    return cellId(plan.cellAt(onMap), _width);
}

std::vector<OverviewSite> OverviewChart::sites() const {
    std::vector<OverviewSite> all;
    if (!_inRoom) {
        all.push_back(kCapital);
        for (const Site& core : districtCores()) all.push_back({core.id, core.gid1()});
    }
    for (const Site& site : strongholdSites(_inRoom)) {
        // In a room the list starts empty, so its size counts the strongholds already added: the
        // first two get false, the third sees a size of 2 and gets true.
        all.push_back({site.id, site.gid1(), !_inRoom || all.size() >= kPlainRoomSites});
    }
    return all;
}

Bitmap OverviewChart::paintLand() const {
    constexpr int kLushnessSpan = 40, kDrynessSpan = 70;
    const std::vector<Terrain> terrain = terrainOfWorld(_inRoom);
    const NoiseGrid lushness(_width, kLushnessSpan, kLushnessSeed), dryness(_width, kDrynessSpan, kDrynessSeed);
    Bitmap land = Bitmap::filled(_width, _width, {});
    // One iterator runs through all rows, so the terrain must hold width times width cells, row
    // after row.
    auto cell = terrain.begin();
    for (int y = 0; y < _width; ++y) {
        Terrain sunward = Terrain::Open;
        for (int x = 0; x < _width; ++x, ++cell) {
            const Color ground = groundOf(lushness.at({x, y}), dryness.at({x, y}));
            // The exchange hands over the previous cell's terrain and stores this one for the
            // next; each row starts again from open ground.
            land.at(x, y) = landColor(ground, *cell, std::exchange(sunward, *cell));
        }
    }
    return land;
}

const Bitmap& OverviewChart::land() const {
    // Outlives any single chart, and a map's entries stay in place when another is added, so
    // returned references remain valid.
    static std::map<bool, Bitmap> painted;
    const auto found = painted.find(_inRoom);
    return found != painted.end() ? found->second : painted.emplace(_inRoom, paintLand()).first->second;
}

}  // namespace qelt
