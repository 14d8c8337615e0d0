/*
 * Tilts the flat world map by bending a 40 by 40 grid, and turns touches and cell numbers into map
 * positions. tilt stacks the rows from the bottom with shrinking scales, and changeTouchPos climbs
 * the same bands to undo it, so both must go on using rowScale, rowShift and kBandHeight alike.
 * add3DNodeGrid leaves the grid in dd, where setWorldGridEnable looks for it.
 */
#include "framework/world_grid.h"

#include "engine/gfx/grid_node.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr struct {
    int num = 40;      // cells along each side
    float max = 1.5F;  // the scale of the bottom row
    float min = 0.6F;  // and of the top one
    float offy = 0;
    float pro = kGridProjection;
} NodeGridTable;

constexpr float kGridHeight = 2048;
constexpr float kBandHeight = kGridHeight / NodeGridTable.num;

// Falls evenly with the row: 1.5 at row 0, 1.05 at row 20, 0.6 at row 40.
constexpr float rowScale(int row) {
    return NodeGridTable.max - (NodeGridTable.max - NodeGridTable.min) * float(row) / NodeGridTable.num;
}

// Rows are scaled about the screen's middle line.
float rowShift(float scale) {
    return (1 - scale) * float(qz.width) / 2;
}

void tilt(GridNode& grid) {
    float y = -NodeGridTable.offy;
    for (int row = 0; row <= NodeGridTable.num; ++row) {
        const float scale = rowScale(row);
        // A band takes the scale of its upper edge, so the first is 51.2 * 1.4775, about 75.6
        // high.
        if (row > 0) y += kBandHeight * scale;
        for (int column = 0; column <= NodeGridTable.num; ++column) {
            grid.setVertex(column, row, {grid.originalVertex(column, row).x * scale + rowShift(scale), y});
        }
    }
}

}  // namespace

void add3DNodeGrid(Node& parent, const Ref<Node>& child) {
    auto& grid = parent.add<GridNode>(NodeGridTable.num, NodeGridTable.num, Size{float(qz.width), kGridHeight});
    grid.setActive(dd.openGrid);
    grid.setOrthProjPro(NodeGridTable.pro);
    tilt(grid);
    child->setSize(child->size() * NodeGridTable.pro);
    grid.addChild(child);
    dd.worldGrid3D = grid;
    dd.childScroll = child;
}

void setWorldGridEnable(bool enabled) {
    if (!dd.worldGrid3D) return;
    dd.worldGrid3D->setActive(enabled);
    dd.openGrid = enabled;
}

Vec2 changeTouchPos(Vec2 touch) {
    if (!dd.openGrid) return touch;
    const float height = touch.y + NodeGridTable.offy;
    int row = 0;
    float base = 0;
    // Stops at the band that holds the touch, or above the last one. A touch on the first band's
    // upper edge gives row 1 and base 75.6, so the flat y is 51.2, and times 1.4 about 71.7.
    while (row < NodeGridTable.num && height >= base + kBandHeight * rowScale(row + 1)) {
        base += kBandHeight * rowScale(++row);
    }
    const float scale = rowScale(std::min(row + 1, NodeGridTable.num));
    const Vec2 flat{(touch.x - rowShift(scale)) / scale, (height - base) / scale + float(row) * kBandHeight};
    return flat * NodeGridTable.pro;
}

CellXY MapidToXY(Id cell, std::optional<bool> crossServer) {
    int width = qz.world_maplayerSize.width;
    if (crossServer) width = *crossServer ? kRoomWorldWidth : kHomeWorldWidth;
    return cellXY(cell, width) + CellXY{1, 1};
}

std::string getCidStr(Id cell) {
    return placeText(MapidToXY(cell));
}

}  // namespace qelt
