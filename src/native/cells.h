// The cells of a square map that is `width` cells wide: their coordinates, their ids and their ground.
#pragma once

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

// Any id from the server gives a place, off the map for one that isn't on it.
constexpr CellXY cellXY(long long cid, int width) {
    const long long index = cid - 1;
    const int x = int((index % width + width) % width);
    return {x, int((index - x) / width)};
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
