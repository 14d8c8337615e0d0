/*
 * Children of an active grid are first drawn flat into `_flat`, then copied from there to the real
 * list with each corner moved through the mesh. Every flat quad is split into two triangles, these
 * are cut at the mesh's row lines, and the pieces go out as quads again. The cutting works in
 * unwarped space, so it has to come before `warp`.
 */
#include "engine/gfx/grid_node.h"

#include <algorithm>

namespace qelt {
namespace {

// A triangle cut by two parallel lines has at most five corners.
struct Polygon {
    std::array<Vertex, 6> corners;
    int count = 0;
};

Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](std::uint8_t from, std::uint8_t to) { return std::uint8_t(from + float(to - from) * t); };
    const Color color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    return {lerp(a.position, b.position, t), color, lerp(a.uv, b.uv, t)};
}

// The part above the line (`side` 1) or below it (`side` -1).
Polygon keep(const Polygon& polygon, float y, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.count];
        const float aInside = (a.position.y - y) * side;
        const float bInside = (b.position.y - y) * side;
        // A corner right on the line counts as inside and makes the product below 0, so it is kept
        // once and gets no cut corner beside it.
        if (aInside >= 0) kept.corners[kept.count++] = a;
        if (aInside * bInside >= 0) continue;
        // Always from the lower end, so that two triangles sharing the edge get the same point.
        const auto [low, high] = a.position.y < b.position.y ? std::tie(a, b) : std::tie(b, a);
        Vertex& cut = kept.corners[kept.count++];
        cut = between(low, high, (y - low.position.y) / (high.position.y - low.position.y));
        // Set outright, since rounding in the lerp could leave the cut a hair off the line and
        // open a seam between two rows.
        cut.position.y = y;
    }
    return kept;
}

int cellOf(float cells, int count) {
    // Clamped so that the cell's far vertices exist: of 4 cells, 4.0 gives cell 3, and `warp` then
    // goes the full way across it. A point outside the mesh takes the nearest edge cell and is
    // extrapolated from it.
    return int(std::clamp(cells, 0.0F, float(count - 1)));
}

}  // namespace

GridNode::GridNode(int columns, int rows, Size area) : _columns(columns), _rows(rows), _area(area) {
    if (columns < 1 || rows < 1 || area.width <= 0 || area.height <= 0) throw Error("a grid needs cells and an area");
    // Row by row from the bottom, `columns + 1` to a row, as `index` expects: with 4 columns,
    // vertex (1, 2) is entry 2 * 5 + 1 = 11.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) _vertices.push_back(originalVertex(column, row));
    }
}

Vec2 GridNode::originalVertex(int column, int row) const {
    return {_area.width * float(column) / float(_columns), _area.height * float(row) / float(_rows)};
}

Size GridNode::sourceCell() const {
    return Size{_area.width / float(_columns), _area.height / float(_rows)} * _projection;
}

Vec2 GridNode::warp(Vec2 point) const {
    const Size cell = sourceCell();
    const Vec2 cells{point.x / cell.width, point.y / cell.height};
    const int column = cellOf(cells.x, _columns);
    const int row = cellOf(cells.y, _rows);
    const auto alongRow = [&](int r) {
        return lerp(_vertices[index(column, r)], _vertices[index(column + 1, r)], cells.x - float(column));
    };
    return lerp(alongRow(row), alongRow(row + 1), cells.y - float(row));
}

Rect GridNode::warpedBounds(const Rect& rect) const {
    const Vec2 a = warp(rect.origin());
    const Vec2 b = warp({rect.right(), rect.y});
    const Vec2 c = warp({rect.right(), rect.top()});
    const Vec2 d = warp({rect.x, rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

void GridNode::drawWarped(DrawList& list, const Ref<Texture>& texture, const Quad& quad) const {
    const float band = sourceCell().height;
    for (const Polygon& whole : {Polygon{{quad[0], quad[1], quad[2]}, 3}, Polygon{{quad[0], quad[2], quad[3]}, 3}}) {
        const auto& at = whole.corners;
        const auto [bottom, top] = std::minmax({at[0].position.y, at[1].position.y, at[2].position.y});
        for (int row = cellOf(bottom / band, _rows); row <= cellOf(top / band, _rows); ++row) {
            // What lies above or below the mesh belongs to no row and is cut away here.
            Polygon piece = keep(keep(whole, band * float(row), 1), band * float(row + 1), -1);
            auto& corners = piece.corners;
            for (int i = 0; i < piece.count; ++i) corners[i].position = warp(corners[i].position);
            // A fan round corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4
            // 4, whose repeated corner makes an empty second half; fewer than three give nothing.
            for (int i = 1; i + 1 < piece.count; i += 2) {
                list.quad(texture, {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, piece.count - 1)]});
            }
        }
    }
}

void GridNode::drawTree(DrawList& list, const Pen& inherited) {
    if (!_active) return Node::drawTree(list, inherited);
    _flat.reset(_area * _projection);
    Node::drawTree(_flat, inherited);

    const Rect outer = list.clip();
    for (const Batch& batch : _flat.batches()) {
        list.pen = {.look = batch.look, .blend = batch.blend};
        list.setClip(overlap(outer, warpedBounds(batch.clip)));
        for (const Quad& quad : _flat.quads(batch)) drawWarped(list, batch.texture, quad);
    }
    list.setClip(outer);
}

}  // namespace qelt
