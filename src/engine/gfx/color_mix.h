// Blending one colour into another.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/geometry.h"

namespace qelt {

// `share` is kept within 0 and 1.
inline Color mix(Color from, Color to, float share) {
    // What the blend would give at either end, without its work.
    if (share <= 0) return from;
    if (share >= 1) return to;
    const auto channel = [t = share](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::lerp(float(a), float(b), t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace qelt
