// The sizes of the world map, the areas by which it is subscribed, and distances on it.
// `width` is the world's width in cells, which differs in a cross-server room.
#pragma once

#include <cmath>

#include "native/cells.h"

namespace qelt {

inline constexpr int kHomeWorldWidth = 640;
inline constexpr int kRoomWorldWidth = 200;
inline constexpr int kAreaSize = 16;
inline constexpr int kAreasPerRow = 40;  // in a world of either size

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
