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
    Quad& append(const Ref<Texture>& texture);
    void openBatch(const Ref<Texture>& texture);
    bool outsideClip(Vec2 a, Vec2 b, Vec2 c, Vec2 d) const;
    void rectangle(const Ref<Texture>& texture, const Rect& uv, const Rect& where, Color color);

    Size _screen;
    Rect _clip;
    bool _clipChanged = true;
    std::vector<Batch> _batches;
    std::vector<Quad> _quads;  // only grows, so that a frame allocates nothing
    std::size_t _used = 0;
};

}  // namespace qelt
