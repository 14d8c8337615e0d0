// The state that shapes are drawn with: where, in what tint, and in which look.
#pragma once

#include "engine/gfx/transform.h"

namespace qelt {

enum class Look : std::uint8_t { Normal, Grey, Highlight };
enum class Blend : std::uint8_t { Alpha, Add };

// The share of its own colour that a highlighted shape gains.
inline constexpr float kHighlightGain = 0.45F;

struct Pen {
    Transform transform;
    Color tint;
    Look look = Look::Normal;
    Blend blend = Blend::Alpha;
};

constexpr Color modulate(Color a, Color b) {
    constexpr auto mix = [](unsigned x, unsigned y) { return std::uint8_t((x * y + 255) >> 8); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

constexpr Color greyed(Color c) {
    const auto luma = std::uint8_t((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
    return {luma, luma, luma, c.a};
}

}  // namespace qelt
