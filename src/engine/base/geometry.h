// Points, sizes, rectangles and colours. The origin is bottom left and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace qelt {

// A point or an offset, passed by value. The arithmetic operators return new values, and += and -=
// are built on them. Equality compares the floats exactly, without a tolerance.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vec2 operator/(Vec2 v, float k) { return {v.x / k, v.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// `t` is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25, past the end.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }

    friend constexpr Size operator*(Size s, float k) { return {s.width * k, s.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

// Kept as the bottom left corner and a size; the right and top edges are worked out at each call,
// so changing `x` moves the whole rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // The edges count as inside: a rectangle from 0 to 10 contains x = 10. A negative width or
    // height contains no point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Here shared edges do not count: rectangles spanning 0 to 10 and 10 to 20 do not intersect.
    constexpr bool intersects(const Rect& r) const {
        return x < r.right() && r.x < right() && y < r.top() && r.y < top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Narrowing to eight bits drops the higher channels: 0x336699 >> 8 is 0x3366, which leaves
        // 0x66 for green. Bits above the lowest 24 are ignored.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace qelt
