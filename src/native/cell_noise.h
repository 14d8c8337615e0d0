// Chance that depends only on a place and a seed. It is all integers, so every machine gets the same map.
#pragma once

#include <cstdint>
#include <vector>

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

// Eases from one roll to the next over `span` steps.
constexpr int noiseBlend(int from, int to, int step, int span) {
    return from + (to - from) * step * step * (3 * span - 2 * step) / (span * span * span);
}

// In the same range, but changing smoothly over `span` cells. Neither coordinate may be negative.
constexpr int cellNoise(CellXY at, int span, std::uint32_t seed) {
    const auto alongRow = [&](int row) {
        return noiseBlend(cellRoll({at.x / span, row}, seed), cellRoll({at.x / span + 1, row}, seed), at.x % span,
                          span);
    };
    return noiseBlend(alongRow(at.y / span), alongRow(at.y / span + 1), at.y % span, span);
}

// `cellNoise` for each cell of a square from (0, 0), for painting all of them: the blends along the rows of rolls
// are worked out once, not for each cell.
class NoiseGrid {
public:
    NoiseGrid(int width, int span, std::uint32_t seed) : _width(width), _span(span) {
        const int rows = (width - 1) / span + 2;
        _alongRows.reserve(std::size_t(rows) * std::size_t(width));
        std::vector<int> rolls(static_cast<std::size_t>(rows));  // along the row, one for each column of rolls
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < rows; ++column) rolls[std::size_t(column)] = cellRoll({column, row}, seed);
            for (int x = 0; x < width; ++x) {
                const auto column = std::size_t(x / span);
                _alongRows.push_back(noiseBlend(rolls[column], rolls[column + 1], x % span, span));
            }
        }
    }

    int at(CellXY at) const {
        const std::size_t row = std::size_t(at.y / _span) * std::size_t(_width) + std::size_t(at.x);
        return noiseBlend(_alongRows[row], _alongRows[row + std::size_t(_width)], at.y % _span, _span);
    }

private:
    int _width;
    int _span;
    std::vector<int> _alongRows;
};

}  // namespace qelt
