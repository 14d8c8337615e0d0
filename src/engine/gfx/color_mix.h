// Blending one colour into another.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/geometry.h"

namespace qelt {

// `share` is kept within 0 and 1.
inline Color mix(Color from, Color to, float share) {
    const auto channel = [t = std::clamp(share, 0.0F, 1.0F)](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::lerp(float(a), float(b), t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace qelt
