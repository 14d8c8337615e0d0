#include "state/rules/terrain.h"

#include <algorithm>

#include "native/cell_noise.h"
#include "state/rules/world_sites.h"

namespace qelt {
namespace {

constexpr std::uint32_t kHomeSeed = 1100, kRoomSeed = 2200;
constexpr int kClearing = 2;  // cells of open land around a site

// New players settle here, with room to move.
constexpr Site kStartingLand[]{{0, {211, 205}, 5}};

// Of `kNoiseRange`. Together they leave about three quarters of the land open.
constexpr int kLakeBelow = 215, kMountainAbove = 790, kForestAbove = 725;

bool isNear(Sites sites, CellXY at) {
    return std::ranges::any_of(sites, [at](const Site& site) {
        const auto within = [&site](int offset) { return offset >= -kClearing && offset < site.size + kClearing; };
        return within(at.x - site.anchor.x) && within(at.y - site.anchor.y);
    });
}

Terrain siteTerrain(int cid, bool inRoom) {
    if (!isSiteCell(cid, inRoom)) return Terrain::Open;
    if (districtOfTower(cid)) return Terrain::Tower;
    return districtOfStrongSpace(cid) ? Terrain::StrongSpace : Terrain::Stronghold;
}

// Broad shapes with ragged edges.
int relief(CellXY at, int span, std::uint32_t seed) {
    return (3 * cellNoise(at, span, seed) + cellNoise(at, 2, seed + 1)) / 4;
}

}  // namespace

Terrain terrainAt(CellXY at, bool inRoom) {
    if (isNear(strongholdSites(inRoom), at) || (!inRoom && (isNear(districts(), at) || isNear(kStartingLand, at)))) {
        return siteTerrain(cellId(at, inRoom ? kRoomWorldWidth : kHomeWorldWidth), inRoom);
    }
    const std::uint32_t seed = inRoom ? kRoomSeed : kHomeSeed;
    const int height = relief(at, 5, seed);
    if (height < kLakeBelow) return Terrain::Lake;
    if (height > kMountainAbove) return Terrain::Mountain;
    return relief(at, 3, seed + 2) > kForestAbove ? Terrain::Forest : Terrain::Open;
}

}  // namespace qelt
