// Chance that depends only on a place and a seed. It is all integers, so every machine gets the same map.
#pragma once

#include <cstdint>

#include "native/cells.h"

namespace qelt {

inline constexpr int kNoiseRange = 1000;

// From 0 to below `kNoiseRange`, unrelated from one cell to the next.
constexpr int cellRoll(CellXY at, std::uint32_t seed) {
    std::uint32_t bits = std::uint32_t(at.x) * 0x9e3779b1U + std::uint32_t(at.y) * 0x85ebca77U + seed * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return int((bits ^ bits >> 16) % kNoiseRange);
}

// In the same range, but changing smoothly over `span` cells. Neither coordinate may be negative.
constexpr int cellNoise(CellXY at, int span, std::uint32_t seed) {
    const auto blend = [span](int from, int to, int step) {
        return from + (to - from) * step * step * (3 * span - 2 * step) / (span * span * span);
    };
    const auto alongRow = [&](int row) {
        return blend(cellRoll({at.x / span, row}, seed), cellRoll({at.x / span + 1, row}, seed), at.x % span);
    };
    return blend(alongRow(at.y / span), alongRow(at.y / span + 1), at.y % span);
}

}  // namespace qelt
