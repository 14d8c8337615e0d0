// A world as it is before anyone settles it, and where its cells lie in the map's own space.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "native/cells.h"

namespace qelt {

enum class MapSeason { Summer = 0, Autumn = 1, Winter = 2 };

// Cell (0, 0) is the top corner; x runs to the lower right and y to the lower left.
struct MapPlan {
    static constexpr float kTileWidth = 252, kTileHeight = 140;

    int width = 0;                             // and height, in cells
    std::function<Terrain(CellXY)> terrainAt;  // asked only about cells on the map
    MapSeason season = MapSeason::Summer;
    std::string fortName = {};  // an alliance's fort has only its tag: its plate adds this after it

    Size size() const { return {float(width) * kTileWidth, float(width) * kTileHeight}; }
    // Whole numbers are the top corners of cells.
    Vec2 pointAt(float x, float y) const {
        return {kTileWidth / 2 * (float(width) + x - y), kTileHeight / 2 * (float(2 * width) - x - y)};
    }
    Vec2 centreOf(CellXY at) const { return pointAt(float(at.x) + 0.5F, float(at.y) + 0.5F); }
    Vec2 centreOf(int cid) const { return centreOf(cellXY(cid, width)); }
    // It may lie off the map.
    CellXY cellAt(Vec2 point) const {
        const float across = point.x / kTileWidth - float(width) / 2, down = float(width) - point.y / kTileHeight;
        return {int(std::floor(down + across)), int(std::floor(down - across))};
    }

    // Every cell whose box meets the area, on the map or off it, from back to front.
    template <class Visit>
    void forCellsIn(const Rect& area, Visit visit) const {
        const auto column = [this](float x) { return int(std::floor(x / (kTileWidth / 2))) - width; };        // x - y
        const auto row = [this](float y) { return 2 * width - 2 - int(std::floor(y / (kTileHeight / 2))); };  // x + y
        for (int sum = row(area.top()); sum <= row(area.y) + 1; ++sum) {
            for (int difference = column(area.x); difference <= column(area.right()) + 1; ++difference) {
                if ((sum + difference) % 2 == 0) visit(CellXY{(sum + difference) / 2, (sum - difference) / 2});
            }
        }
    }
};

}  // namespace qelt
