/*
 * Decides the terrain of a cell: near a site the site rules apply, elsewhere noise shapes lakes,
 * mountains and forests. One path answers for a single cell, the other fills the whole world with
 * noise grids and sites filtered by row. Both share the site list, the seeds, the spans and
 * `landOf`, and they agree only while both use these in the same way. The result depends on
 * nothing but the cell and the world, so it is the same at every call.
 */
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
        // Offsets count from the anchor, the upper end excluded: a site of size 5 takes -2 to 6,
        // nine cells a side.
        const auto within = [&site](int offset) { return offset >= -kClearing && offset < site.size + kClearing; };
        return within(at.x - site.anchor.x) && within(at.y - site.anchor.y);
    });
}

// The capital's walls reach over the cells round its own, so nothing stands on those either.
bool isCapitalGround(int cid, bool inRoom) {
    constexpr int kGrounds = 1;
    const Site& capital = capitalSite();
    const CellXY at = cellXY(cid, kHomeWorldWidth);
    const auto within = [&](int offset) { return offset >= -kGrounds && offset < capital.size + kGrounds; };
    return !inRoom && within(at.x - capital.anchor.x) && within(at.y - capital.anchor.y);
}

Terrain siteTerrain(int cid, bool inRoom) {
    // Asked first, so the ring round the capital reads as Stronghold whatever `isSiteCell` says of
    // it.
    if (isCapitalGround(cid, inRoom)) return Terrain::Stronghold;
    if (!isSiteCell(cid, inRoom)) return Terrain::Open;
    if (districtOfTower(cid)) return Terrain::Tower;
    // Site cells of neither a tower nor a strong space fall to Stronghold.
    return districtOfStrongSpace(cid) ? Terrain::StrongSpace : Terrain::Stronghold;
}

// Those around which the land is open.
const std::vector<Site>& sitesOf(bool inRoom) {
    const auto gather = [](bool room) {
        std::vector<Site> sites(strongholdSites(room).begin(), strongholdSites(room).end());
        if (!room) {
            sites.insert(sites.end(), districts().begin(), districts().end());
            sites.push_back(capitalSite());
            sites.insert(sites.end(), std::begin(kStartingLand), std::end(kStartingLand));
        }
        return sites;
    };
    // Both lists are gathered once, at the first call, and live until the program ends, so the
    // returned reference stays valid. A later change of the sites would not show here.
    static const std::vector<Site> home = gather(false), room = gather(true);
    return inRoom ? room : home;
}

// Broad shapes with ragged edges, from the broad noise and the fine.
constexpr int relief(int broad, int fine) {
    // The weights sum to 4, so the result stays between the two inputs: broad 200 with fine 240
    // gives 210, a lake, while fine 300 gives 225, which is none.
    return (3 * broad + fine) / 4;
}

constexpr int kHeightSpan = 5, kWoodsSpan = 3, kRaggedSpan = 2;

// `woods` gives the relief of the forests, which only open land needs.
template <class Woods>
Terrain landOf(int height, const Woods& woods) {
    // Height decides before woods, so lakes and mountains never hold forest. `woods` is a callable
    // so that its noise is computed only for heights from 215 to 790.
    if (height < kLakeBelow) return Terrain::Lake;
    if (height > kMountainAbove) return Terrain::Mountain;
    return woods() > kForestAbove ? Terrain::Forest : Terrain::Open;
}

}  // namespace

Terrain terrainAt(CellXY at, bool inRoom) {
    // Sites come before the noise; otherwise a lake or mountain could cover a site or its
    // clearing.
    if (isNear(sitesOf(inRoom), at)) return siteTerrain(cellId(at, inRoom ? kRoomWorldWidth : kHomeWorldWidth), inRoom);
    const std::uint32_t seed = inRoom ? kRoomSeed : kHomeSeed;
    // Each relief uses two seeds, `of` and the one after it. Height takes `seed` and `seed + 1`,
    // so the woods start at `seed + 2` to stay independent of it.
    const auto reliefAt = [at](int span, std::uint32_t of) {
        return relief(cellNoise(at, span, of), cellNoise(at, kRaggedSpan, of + 1));
    };
    return landOf(reliefAt(kHeightSpan, seed), [&] { return reliefAt(kWoodsSpan, seed + 2); });
}

std::vector<Terrain> terrainOfWorld(bool inRoom) {
    const int width = inRoom ? kRoomWorldWidth : kHomeWorldWidth;
    const std::uint32_t seed = inRoom ? kRoomSeed : kHomeSeed;
    // The same spans and seed offsets as in `terrainAt`, 1100 to 1103 at home; changing them in
    // one place alone makes the two maps differ.
    const NoiseGrid height(width, kHeightSpan, seed), heightEdges(width, kRaggedSpan, seed + 1);
    const NoiseGrid woods(width, kWoodsSpan, seed + 2), woodsEdges(width, kRaggedSpan, seed + 3);
    const std::vector<Site>& sites = sitesOf(inRoom);

    std::vector<Terrain> terrain;
    terrain.reserve(std::size_t(width) * std::size_t(width));
    std::vector<Site> nearRow;
    for (int y = 0; y < width; ++y) {
        const NoiseGrid::Row heightRow = height.row(y), heightEdgesRow = heightEdges.row(y);
        const NoiseGrid::Row woodsRow = woods.row(y), woodsEdgesRow = woodsEdges.row(y);
        nearRow.clear();
        // Keeps the sites whose clearing crosses this row. The bounds must match those of
        // `isNear`: a tighter filter would lose cells that `terrainAt` treats as near a site.
        std::ranges::copy_if(sites, std::back_inserter(nearRow), [y](const Site& site) {
            return y >= site.anchor.y - kClearing && y < site.anchor.y + site.size + kClearing;
        });
        for (int x = 0; x < width; ++x) {
            const CellXY at{x, y};
            if (!nearRow.empty() && isNear(nearRow, at)) {
                terrain.push_back(siteTerrain(cellId(at, width), inRoom));
                continue;
            }
            const auto woodsAt = [&] { return relief(woodsRow.at(x), woodsEdgesRow.at(x)); };
            terrain.push_back(landOf(relief(heightRow.at(x), heightEdgesRow.at(x)), woodsAt));
        }
    }
    return terrain;
}

}  // namespace qelt
