#include "engine/gfx/draw_list.h"

#include <algorithm>

namespace qelt {
namespace {

constexpr std::size_t kFirstCapacity = 1024;

Color inked(const Pen& pen, Color color) {
    const Color tinted = color == Color{} ? pen.tint : modulate(pen.tint, color);
    return pen.look == Look::Grey ? greyed(tinted) : tinted;
}

// The four cuts across one side of a nine-slice.
std::array<float, 4> cuts(float start, float length, float near, float far) {
    const float shrink = near + far > length ? length / (near + far) : 1;
    return {start, start + near * shrink, start + length - far * shrink, start + length};
}

}  // namespace

void DrawList::reset(Size screen) {
    pen = {};
    _screen = screen;
    _clip = {0, 0, screen.width, screen.height};
    _clipChanged = true;
    _batches.clear();
    _used = 0;
}

void DrawList::setClip(const Rect& clip) {
    if (clip == _clip) return;
    _clip = clip;
    _clipChanged = _batches.empty() || _batches.back().clip != clip;
}

Rect DrawList::visibleArea() const {
    return pen.transform.inverse().bounds(_clip);
}

void DrawList::openBatch(const Ref<Texture>& texture) {
    _batches.push_back({texture, _clip, pen.look, pen.blend, _used});
    _clipChanged = false;
}

inline Quad& DrawList::append(const Ref<Texture>& texture) {
    if (_clipChanged || _batches.back().texture != texture || _batches.back().look != pen.look ||
        _batches.back().blend != pen.blend) {
        openBatch(texture);
    }
    if (_used == _quads.size()) _quads.resize(std::max(2 * _used, kFirstCapacity));
    ++_batches.back().count;
    return _quads[_used++];
}

inline bool DrawList::outsideClip(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
    using std::max, std::min;
    return max(max(a.x, b.x), max(c.x, d.x)) <= _clip.x || min(min(a.x, b.x), min(c.x, d.x)) >= _clip.right() ||
           max(max(a.y, b.y), max(c.y, d.y)) <= _clip.y || min(min(a.y, b.y), min(c.y, d.y)) >= _clip.top();
}

void DrawList::rectangle(const Ref<Texture>& texture, const Rect& uv, const Rect& where, Color color) {
    const Vec2 across = pen.transform.xAxis * where.width;
    const Vec2 up = pen.transform.yAxis * where.height;
    const Vec2 a = pen.transform.apply(where.origin());
    const Vec2 b = a + across;
    const Vec2 c = b + up;
    const Vec2 d = a + up;
    if (outsideClip(a, b, c, d)) return;
    const Color ink = inked(pen, color);
    const Rect cut = uv;
    Quad& out = append(texture);
    out[0] = {a, ink, {cut.x, cut.top()}};
    out[1] = {b, ink, {cut.right(), cut.top()}};
    out[2] = {c, ink, {cut.right(), cut.y}};
    out[3] = {d, ink, {cut.x, cut.y}};
}

void DrawList::picture(const Frame& frame, const Rect& where, Color color) {
    if (frame) rectangle(frame.texture(), frame.uv(), where, color);
}

void DrawList::fill(const Rect& where, Color color) {
    if (color.a > 0) rectangle(nullptr, {}, where, color);
}

void DrawList::nineSlice(const Frame& frame, const Rect& where, const Insets& borders, Color color) {
    const Size size = frame.size();
    if (size.width <= 0 || size.height <= 0 || where.width <= 0 || where.height <= 0) return;
    const Rect& uv = frame.uv();
    const Vec2 perUnit{uv.width / size.width, uv.height / size.height};
    const auto x = cuts(where.x, where.width, borders.left, borders.right);
    const auto y = cuts(where.y, where.height, borders.bottom, borders.top);
    const auto u = cuts(uv.x, uv.width, borders.left * perUnit.x, borders.right * perUnit.x);
    const auto v = cuts(uv.y, uv.height, borders.top * perUnit.y, borders.bottom * perUnit.y);
    // Neighbouring slices are made from the very same corners, so no seam can open between them.
    const auto corner = [&](int column, int row) {
        return Vertex{{x[column], y[row]}, color, {u[column], v[3 - row]}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
            quad(frame.texture(),
                 {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

void DrawList::line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    quad(nullptr, {{{from - side, color}, {to - side, color}, {to + side, color}, {from + side, color}}});
}

void DrawList::quad(const Ref<Texture>& texture, Quad corners) {
    for (Vertex& corner : corners) {
        corner.position = pen.transform.apply(corner.position);
        corner.color = inked(pen, corner.color);
    }
    if (outsideClip(corners[0].position, corners[1].position, corners[2].position, corners[3].position)) return;
    append(texture) = corners;
}

void DrawList::triangle(const Ref<Texture>& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    quad(texture, {a, b, c, c});
}

}  // namespace qelt
