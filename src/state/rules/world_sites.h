// The fixed sites of the world map: strongholds, and the four districts. A district is a block of 6 by 6 cells with
// its core in the middle, a sentry tower on each corner, and strong space between them.
#pragma once

#include <array>
#include <span>

#include "state/rules/world_cells.h"

namespace qelt {

// A square of cells, known by its anchor.
struct Site {
    int id = 0;
    CellXY anchor;  // the cell with the smallest x and y
    int size = 2;
    int worldWidth = kHomeWorldWidth;

    constexpr int gid1() const { return cellId(anchor, worldWidth); }
    constexpr bool contains(int cid) const {
        const CellXY at = cellXY(cid, worldWidth);
        return at.x >= anchor.x && at.x < anchor.x + size && at.y >= anchor.y && at.y < anchor.y + size;
    }
    // `gid1` first, x by x.
    constexpr std::array<int, 4> corners() const {
        const auto at = [this](int x, int y) { return cellId(anchor + CellXY{x, y}, worldWidth); };
        return {at(0, 0), at(0, size - 1), at(size - 1, 0), at(size - 1, size - 1)};
    }
};

using Sites = std::span<const Site>;

Sites strongholdSites(bool inRoom);
// No cell id of a room reaches these two.
Sites districtCores();
Sites districts();  // the towers are their `corners`
// The home world's capital in its middle, which the overview shows: a landmark of the land, as a mountain is, that
// nothing can be put on or sent to.
const Site& capitalSite();

const Site* findSite(Sites sites, int cid);  // the first that holds the cell
const Site* districtOfTower(int cid);
const Site* districtOfStrongSpace(int cid);
// A tap on any cell of a stronghold or a district core centres the map on this one. Any other cell is its own.
int siteAnchor(int cid, bool inRoom);
bool isSiteCell(int cid, bool inRoom);  // of a stronghold, a district or the capital

}  // namespace qelt
