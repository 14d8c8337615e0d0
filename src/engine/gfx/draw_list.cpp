/*
 * Turns shapes given in the pen's space into screen-space quads, grouped into batches by texture,
 * clip, look and blend. Each shape is transformed, dropped if it misses the clip, and otherwise
 * inked and placed through appendTo, which opens a batch when the last one does not match. A frame
 * begins with reset, and the quad storage is reused from one to the next, with _used marking how
 * much of it counts.
 */
#include "engine/gfx/draw_list.h"

#include <algorithm>

namespace qelt {
namespace {

constexpr std::size_t kFirstCapacity = 1024;

Color inked(const Pen& pen, Color color) {
    const Color tinted = color == Color{} ? pen.tint : modulate(pen.tint, color);
    // Greying comes last, so that it also takes the colour out of the tint.
    return pen.look == Look::Grey ? greyed(tinted) : tinted;
}

// The four cuts across one side of a nine-slice.
std::array<float, 4> cuts(float start, float length, float near, float far) {
    // Borders that do not fit shrink by one factor: 20 and 40 on a length of 30 are halved, so
    // from 0 the cuts are 0, 10, 10, 30 and the middle is empty.
    const float shrink = near + far > length ? length / (near + far) : 1;
    return {start, start + near * shrink, start + length - far * shrink, start + length};
}

}  // namespace

void DrawList::reset(Size screen) {
    pen = {};
    _screen = screen;
    _batches.clear();
    _used = 0;
    // Comes after the clearing, as setClip must find no batches to mark the clip as changed;
    // appendTo would otherwise look at the last batch of an empty list.
    setClip({0, 0, screen.width, screen.height});
}

void DrawList::coverEarlier() {
    _batches.clear();
    _used = 0;
    // Sends the next stamp through appendTo, which opens a new batch because of the flag below.
    _stamping = nullptr;
    _clipChanged = true;
}

void DrawList::setClip(const Rect& clip) {
    _clip = clip;
    _clipCentreTwice = clip.centre() * 2;
    _stamping = nullptr;
    // Going back to the last batch's clip before anything is drawn lets later quads join that
    // batch again.
    _clipChanged = _batches.empty() || _batches.back().clip != clip;
}

Rect DrawList::visibleArea() const {
    return pen.transform.inverse().bounds(_clip);
}

Quad& DrawList::appendTo(const Ref<Texture>& texture, Look look, Blend blend) {
    if (_clipChanged || _batches.back().texture != texture || _batches.back().look != look ||
        _batches.back().blend != blend) {
        _batches.push_back({texture, _clip, look, blend, _used});
        _clipChanged = false;
    }
    // Stamps have the normal look and alpha blending, so they may join only a batch that has both.
    _stamping = look == Look::Normal && blend == Blend::Alpha ? texture.get() : nullptr;
    // Grows to 1024 quads, then 2048, then 4096. Growing may move the quads, so the returned
    // reference holds only until the next append.
    if (_used == _capacity) _quads.resize(_capacity = std::max(2 * _used, kFirstCapacity));
    ++_batches.back().count;
    return _quads[_used++];
}

void DrawList::rectangle(const Ref<Texture>& texture, const Rect& uv, const Rect& where, Color color) {
    const Vec2 corner = pen.transform.apply(where.origin());
    const Vec2 across = pen.transform.xAxis * where.width;
    const Vec2 up = pen.transform.yAxis * where.height;
    if (outsideClip(corner, across, up)) return;
    write(appendTo(texture, pen.look, pen.blend), uv, corner, across, up, inked(pen, color));
}

void DrawList::picture(const Frame& frame, const Rect& where, Color color) {
    if (frame) rectangle(frame.texture(), frame.uv(), where, color);
}

void DrawList::fill(const Rect& where, Color color) {
    if (color.a > 0) rectangle(nullptr, {}, where, color);
}

void DrawList::nineSlice(const Frame& frame, const Rect& where, const Insets& borders, Color color) {
    const Size size = frame.size();
    // A frame without size would divide by zero below.
    if (size.width <= 0 || size.height <= 0 || where.width <= 0 || where.height <= 0) return;
    const Rect& uv = frame.uv();
    const Vec2 perUnit{uv.width / size.width, uv.height / size.height};
    const auto x = cuts(where.x, where.width, borders.left, borders.right);
    const auto y = cuts(where.y, where.height, borders.bottom, borders.top);
    const auto u = cuts(uv.x, uv.width, borders.left * perUnit.x, borders.right * perUnit.x);
    const auto v = cuts(uv.y, uv.height, borders.top * perUnit.y, borders.bottom * perUnit.y);
    // Neighbouring slices are made from the very same corners, so no seam can open between them.
    const auto corner = [&](int column, int row) {
        // Texture rows run downwards while y runs upwards, so the bottom row 0 takes the last cut,
        // v[3].
        return Vertex{{x[column], y[row]}, color, {u[column], v[3 - row]}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips slices of no width or height, as a border of 0 or borders that shrank until
            // they met leave them.
            if (x[column + 1] <= x[column] || y[row + 1] <= y[row]) continue;
            quad(frame.texture(),
                 {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

void DrawList::line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return;
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2), so the quad spans y from -2 to 2.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    quad(nullptr, {{{from - side, color}, {to - side, color}, {to + side, color}, {from + side, color}}});
}

void DrawList::quad(const Ref<Texture>& texture, Quad corners) {
    // The slices of a frame and most other quads have one colour at every corner, which is inked once.
    const Color plain = corners[0].color;
    const Color plainInked = inked(pen, plain);
    for (Vertex& corner : corners) {
        corner.position = pen.transform.apply(corner.position);
        corner.color = corner.color == plain ? plainInked : inked(pen, corner.color);
    }
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    // Tests the upright box around the corners, so a slanted quad just beyond a corner of the clip
    // may still be kept.
    if (outsideClip({left, bottom}, {right - left, 0}, {0, top - bottom})) return;
    appendTo(texture, pen.look, pen.blend) = corners;
}

void DrawList::triangle(const Ref<Texture>& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    quad(texture, {a, b, c, c});
}

}  // namespace qelt
