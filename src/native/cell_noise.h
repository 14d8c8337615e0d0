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
    if (step == 0) return from;  // as the sum below gives, without its division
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

    // One row's cells, for going along it: where it lies between two rows of rolls is worked out once.
    class Row {
    public:
        int at(int x) const { return noiseBlend(_above[x], _below[x], _step, _span); }

    private:
        friend class NoiseGrid;
        Row(const int* above, const int* below, int step, int span)
            : _above(above), _below(below), _step(step), _span(span) {}

        const int* _above;
        const int* _below;
        int _step;
        int _span;
    };

    Row row(int y) const {
        const int* above = _alongRows.data() + std::size_t(y / _span) * std::size_t(_width);
        return {above, above + _width, y % _span, _span};
    }

    int at(CellXY at) const { return row(at.y).at(at.x); }

private:
    int _width;
    int _span;
    std::vector<int> _alongRows;
};

}  // namespace qelt
