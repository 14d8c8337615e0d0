// The grid of the world map: cell ids, their coordinates, and the areas by which the map is subscribed.
// `width` is the world's width in cells, which differs in a cross-server room.
#pragma once

#include <cmath>

namespace qelt {

inline constexpr int kHomeWorldWidth = 640;
inline constexpr int kRoomWorldWidth = 200;
inline constexpr int kAreaSize = 16;
inline constexpr int kAreasPerRow = 40;  // in a world of either size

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

constexpr CellXY cellXY(int cid, int width) {
    const int x = ((cid - 1) % width + width) % width;
    return {x, (cid - 1 - x) / width};
}

constexpr int areaOf(CellXY at) {
    return at.x / kAreaSize + at.y / kAreaSize * kAreasPerRow + 1;
}

constexpr int areaOf(int cid, int width) {
    return areaOf(cellXY(cid, width));
}

// The area's cell with the smallest x and y.
constexpr CellXY areaOrigin(int area) {
    return {(area - 1) % kAreasPerRow * kAreaSize, (area - 1) / kAreasPerRow * kAreaSize};
}

// As the crow flies, in cells.
inline double cellDistance(int from, int to, int width) {
    const CellXY a = cellXY(from, width), b = cellXY(to, width);
    return std::sqrt(double((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
}

}  // namespace qelt
