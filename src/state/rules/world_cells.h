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

constexpr int areaOf(long long cid, int width) {
    return areaOf(cellXY(cid, width));
}

// The area's cell with the smallest x and y.
constexpr CellXY areaOrigin(int area) {
    return {(area - 1) % kAreasPerRow * kAreaSize, (area - 1) / kAreasPerRow * kAreaSize};
}

// As the crow flies, in cells.
inline double cellDistance(int from, int to, int width) {
    const CellXY a = cellXY(from, width), b = cellXY(to, width);
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;  // ids from the server may lie far off the map
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace qelt
