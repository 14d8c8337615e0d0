// An affine map of the plane: how a node's own space lies in its parent's, or on the screen.
#pragma once

#include "engine/base/geometry.h"

namespace qelt {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return direction(point) + origin; }
    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    // A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer.apply(inner.origin)};
    }
};

// The part that both cover; without width or height when they don't meet.
Rect overlap(const Rect& a, const Rect& b);

}  // namespace qelt
