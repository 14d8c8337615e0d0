// The cells of a square map that is `width` cells wide: their coordinates, their ids and their ground.
#pragma once

#include <algorithm>
#include <climits>

#include "native/numbers.h"

namespace qelt {

// Counted from 0. The player is shown both plus 1.
struct CellXY {
    int x = 0, y = 0;

    friend constexpr bool operator==(CellXY, CellXY) = default;
    friend constexpr CellXY operator+(CellXY a, CellXY b) { return {a.x + b.x, a.y + b.y}; }
};

constexpr bool isOnMap(CellXY at, int width) {
    return at.x >= 0 && at.x < width && at.y >= 0 && at.y < width;
}

// Ids count from 1; a place off the map gives 0.
constexpr int cellId(CellXY at, int width) {
    return isOnMap(at, width) ? at.x + at.y * width + 1 : 0;
}

// Any id from the server gives a place, off the map for one that isn't on it. Far off, the row is held at a
// distance that leaves room to shift it by a few cells.
constexpr CellXY cellXY(Long cid, int width) {
    constexpr Long kFarthestRow = INT_MAX / 2;
    const Long index = saturatingSub(cid, 1);
    const int x = int((index % width + width) % width);
    return {x, int(std::clamp(saturatingSub(index, x) / width, -kFarthestRow, kFarthestRow))};
}

enum class Terrain {
    Open,  // the only kind that anything can be put on
    Forest,
    Mountain,
    Lake,
    StrongSpace,
    Tower,
    Stronghold,  // or a district's core
};

}  // namespace qelt
