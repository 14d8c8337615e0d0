// One frame's drawing as batches of screen-space quads. Nodes fill it; a window or the rasterizer shows it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/gfx/pen.h"
#include "engine/gfx/texture.h"

namespace qelt {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Corners in order around it. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// Neighbouring quads that one draw call can show.
struct Batch {
    Ref<Texture> texture;  // null for plain colour
    Rect clip;
    Look look = Look::Normal;
    Blend blend = Blend::Alpha;
    std::size_t first = 0;
    std::size_t count = 0;
};

// The borders of a nine-slice that keep their size, in design units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Shapes are given in the pen's space and tinted by it; those outside the clip are dropped.
class DrawList {
public:
    // Set afresh before each node draws, which is free to change it.
    Pen pen;

    void reset(Size screen);

    void picture(const Frame& frame, const Rect& where, Color color = {});
    // Borders shrink in proportion when `where` is too small for them.
    void nineSlice(const Frame& frame, const Rect& where, const Insets& borders, Color color = {});
    void fill(const Rect& where, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    // Any quad or triangle, with a colour and texture coordinates for each corner. `texture` may be null.
    void quad(const Ref<Texture>& texture, Quad corners);
    void triangle(const Ref<Texture>& texture, const Vertex& a, const Vertex& b, const Vertex& c);

    // The short way for the many plain sprites: in screen space, in the normal look, and ignoring the pen.
    void stamp(const Frame& frame, Vec2 corner, Vec2 across, Vec2 up, Color color);

    // The box of the pen's space that can be seen: a map need only emit the cells within it.
    Rect visibleArea() const;

    // In screen space. Whoever changes the clip puts it back.
    const Rect& clip() const { return _clip; }
    void setClip(const Rect& clip);

    Size screen() const { return _screen; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Quad> quads() const { return {_quads.data(), _used}; }
    std::span<const Quad> quads(const Batch& batch) const { return quads().subspan(batch.first, batch.count); }

private:
    Quad& appendTo(const Ref<Texture>& texture, Look look, Blend blend);
    bool outsideClip(Vec2 corner, Vec2 across, Vec2 up) const;
    static void write(Quad& out, const Rect& uv, Vec2 corner, Vec2 across, Vec2 up, Color color);
    void rectangle(const Ref<Texture>& texture, const Rect& uv, const Rect& where, Color color);

    Size _screen;
    Rect _clip;
    Vec2 _clipCentreTwice;
    bool _clipChanged = true;
    const Texture* _stamping = nullptr;  // the last batch's texture, while a stamp may join that batch
    std::vector<Batch> _batches;
    std::vector<Quad> _quads;  // only grows, so that a frame allocates nothing
    std::size_t _used = 0;
    std::size_t _capacity = 0;
};

// Compares the distance between the two centres with the sum of the half sizes, both doubled.
inline bool DrawList::outsideClip(Vec2 corner, Vec2 across, Vec2 up) const {
    const Vec2 offCentre = corner * 2 + across + up - _clipCentreTwice;
    return std::abs(offCentre.x) >= _clip.width + std::abs(across.x) + std::abs(up.x) ||
           std::abs(offCentre.y) >= _clip.height + std::abs(across.y) + std::abs(up.y);
}

inline void DrawList::write(Quad& out, const Rect& uv, Vec2 corner, Vec2 across, Vec2 up, Color color) {
    const auto [left, top, width, height] = Rect(uv);
    out[0] = {corner, color, {left, top + height}};
    out[1] = {corner + across, color, {left + width, top + height}};
    out[2] = {corner + across + up, color, {left + width, top}};
    out[3] = {corner + up, color, {left, top}};
}

[[gnu::always_inline]] inline void DrawList::stamp(const Frame& frame, Vec2 corner, Vec2 across, Vec2 up, Color color) {
    if (!frame || outsideClip(corner, across, up)) return;
    if (frame.texture().get() != _stamping || _used == _capacity) [[unlikely]] {
        return write(appendTo(frame.texture(), Look::Normal, Blend::Alpha), frame.uv(), corner, across, up, color);
    }
    ++_batches.back().count;
    write(_quads[_used++], frame.uv(), corner, across, up, color);
}

}  // namespace qelt
