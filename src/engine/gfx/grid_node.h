// A node that draws its children through a mesh whose vertices can be moved, which is how the world map is tilted.
#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/scene/node.h"

namespace qelt {

// The mesh lies over `area` from the screen's bottom left. Shapes are cut along its rows only, so it suits warps that
// keep each row straight. Touches and space conversions know nothing of the warp.
class GridNode : public Node {
public:
    GridNode(int columns, int rows, Size area);

    // An inactive grid draws its children as any node does.
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }
    // The mesh shows this many times its own area of the children.
    void setOrthProjPro(float factor) { _projection = factor; }

    // Columns count from the left and rows from the bottom, 0 up to and including the number of cells.
    Vec2 originalVertex(int column, int row) const;
    Vec2 vertex(int column, int row) const { return _vertices.at(index(column, row)); }
    void setVertex(int column, int row, Vec2 position) { _vertices.at(index(column, row)) = position; }

    // Where a point of the unwarped children is shown, and the box round where a rectangle of them is.
    Vec2 warp(Vec2 point) const;
    Rect warpedBounds(const Rect& rect) const;

protected:
    void drawTree(DrawList& list, const Pen& inherited) override;

private:
    std::size_t index(int column, int row) const { return std::size_t(row) * (_columns + 1) + column; }
    Size sourceCell() const;
    void drawWarped(DrawList& list, const Ref<Texture>& texture, const Quad& quad) const;

    int _columns;
    int _rows;
    Size _area;
    float _projection = 1;
    bool _active = true;
    std::vector<Vec2> _vertices;
    DrawList _flat;
};

}  // namespace qelt
