/*
 * Builds, inverts and boxes affine maps kept as two axes and an origin, with y pointing up.
 */
#include "engine/gfx/transform.h"

#include <algorithm>
#include <numbers>

namespace qelt {

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // At 90 degrees the x axis becomes {0, -1}: right turns to down, which is clockwise.
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Only negative parts of the edges move the low corner. A 4 by 2 rect at the origin, turned by
    // 90 degrees, has edges {0, -4} and {2, 0}, so its box starts at {0, -4} and measures 2 by 4.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes first.
    back.origin = -back.direction(origin);
    return back;
}

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Spans 0 to 4 and 6 to 9 give 4 - 6 = -2, held to 0.
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0.0F), std::max(std::min(a.top(), b.top()) - y, 0.0F)};
}

}  // namespace qelt
