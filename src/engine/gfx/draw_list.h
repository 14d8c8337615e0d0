// One frame's drawing as batches of screen-space quads. Nodes fill it; a window or the rasterizer shows it.
#pragma once

#include <array>
#include <bit>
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

    // Stamps in a row, with the list's place and clip held in locals. Colours are stored as chars, which may alias
    // anything, so a loop that stamps through the list itself reads all of that back from memory for every quad.
    // Nothing else may draw into the list between `load` and `save`.
    class Stamper {
    public:
        explicit Stamper(DrawList& list) : _list(list) { load(); }
        void load();
        void save();
        // `texture` and `uv` are the frame's own, as a node keeps them beside its place; the frame itself is read
        // only when a new batch begins.
        void stamp(const Texture& texture, const Rect& uv, const Frame& frame, Vec2 corner, Vec2 across, Vec2 up,
                   Color color);

    private:
        DrawList& _list;
        Quad* _start = nullptr;
        Quad* _next = nullptr;
        Quad* _end = nullptr;
        const Texture* _texture = nullptr;
        Vec2 _clipCentreTwice;
        Size _clipSize;
    };

    // Drops all that was drawn into the list before, for a node that is about to cover the whole screen with opaque
    // paint: a window without a graphics card would otherwise fill every pixel of what nobody sees. Only from a node's
    // own drawing, as the loops of its parents save what they stamp before it and load the list's place after it.
    void coverEarlier();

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
    static bool outside(Vec2 corner, Vec2 across, Vec2 up, Vec2 clipCentreTwice, Size clip);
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

namespace pairs {
// Two floats in one register, for the arithmetic of the stamps: the same operations in the same order as on `Vec2`,
// and so the same results, in half the instructions.
using Pair = float __attribute__((vector_size(8)));
using Mask = std::int32_t __attribute__((vector_size(8)));
inline Pair of(Vec2 v) {
    return std::bit_cast<Pair>(v);
}
inline Vec2 vec(Pair p) {
    return std::bit_cast<Vec2>(p);
}
inline Pair magnitude(Pair p) {
    return std::bit_cast<Pair>(std::bit_cast<Mask>(p) & 0x7fffffff);
}
}  // namespace pairs

// Compares the distance between the two centres with the sum of the half sizes, both doubled.
inline bool DrawList::outside(Vec2 corner, Vec2 across, Vec2 up, Vec2 clipCentreTwice, Size clip) {
    using namespace pairs;
    const Pair a = of(across);
    const Pair u = of(up);
    const Pair offCentre = of(corner) * 2 + a + u - of(clipCentreTwice);
    const Pair reach = Pair{clip.width, clip.height} + magnitude(a) + magnitude(u);
    return std::bit_cast<std::uint64_t>(magnitude(offCentre) >= reach) != 0;
}

inline bool DrawList::outsideClip(Vec2 corner, Vec2 across, Vec2 up) const {
    return outside(corner, across, up, _clipCentreTwice, _clip.size());
}

[[gnu::always_inline]] inline void DrawList::write(Quad& out, const Rect& uv, Vec2 corner, Vec2 across, Vec2 up,
                                                   Color color) {
    using namespace pairs;
    const Pair c = of(corner);
    const Pair along = c + of(across);
    const Pair near{uv.x, uv.y};  // the top left
    const Pair far = near + Pair{uv.width, uv.height};
    const auto put = [color](Vertex* vertex, Pair position, Pair texture) {
        // Hides that the vertices are neighbours: the vectorizer would gather their floats into 16-byte stores, at the
        // price of a dozen shuffles.
        asm("" : "+r"(vertex));
        vertex->position = vec(position);
        vertex->color = color;
        vertex->uv = vec(texture);
    };
    put(&out[0], c, __builtin_shufflevector(near, far, 0, 3));
    put(&out[1], along, far);
    put(&out[2], along + of(up), __builtin_shufflevector(far, near, 0, 3));
    put(&out[3], c + of(up), near);
}

[[gnu::always_inline]] inline void DrawList::stamp(const Frame& frame, Vec2 corner, Vec2 across, Vec2 up, Color color) {
    if (!frame || outsideClip(corner, across, up)) return;
    if (frame.texture().get() != _stamping || _used == _capacity) [[unlikely]] {
        return write(appendTo(frame.texture(), Look::Normal, Blend::Alpha), frame.uv(), corner, across, up, color);
    }
    ++_batches.back().count;
    write(_quads[_used++], frame.uv(), corner, across, up, color);
}

inline void DrawList::Stamper::load() {
    _texture = _list._stamping;
    _start = _next = _list._quads.data() + _list._used;
    _end = _list._quads.data() + _list._capacity;
    _clipCentreTwice = _list._clipCentreTwice;
    _clipSize = _list._clip.size();
}

inline void DrawList::Stamper::save() {
    const auto added = std::size_t(_next - _start);
    _start = _next;
    if (added == 0) return;
    _list._used += added;
    _list._batches.back().count += added;  // a stamp only joins the last batch
}

[[gnu::always_inline]] inline void DrawList::Stamper::stamp(const Texture& texture, const Rect& uv, const Frame& frame,
                                                            Vec2 corner, Vec2 across, Vec2 up, Color color) {
    if (outside(corner, across, up, _clipCentreTwice, _clipSize)) return;
    if (&texture != _texture || _next == _end) [[unlikely]] {
        save();
        _list.stamp(frame, corner, across, up, color);
        return load();
    }
    write(*_next++, uv, corner, across, up, color);
}

}  // namespace qelt
