// Chance that depends only on a place and a seed. It is all integers, so every machine gets the same map.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/diagnostics.h"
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

// `noiseBlend` over one span, for blending many pairs of rolls: each step's weight is worked out once, and the division
// by the span's cube is a multiplication and a shift, which take a few cycles where a division takes dozens.
//
// The quotient is exact: a roll differs from the next by less than `kNoiseRange`, and the span's cube is below 2^19,
// so the magnitude of each numerator n is below 2^30. With s = 49 and M one more than 2^s / cube rounded down,
// n * M / 2^s lies off n / cube away from zero, by more than nothing and at most |n| / 2^s < 1 / cube, which cannot
// carry it past the next whole number. The product is below 2^60.
class SpanBlend {
public:
    static constexpr int kLongestSpan = 80;

    explicit SpanBlend(int span) : _span(span) {
        if (span < 1 || span > kLongestSpan) throw Error("a noise span of {} is not from 1 to {}", span, kLongestSpan);
        const auto cube = std::int64_t(span) * span * span;
        _multiplier = (std::int64_t{1} << kShift) / cube + 1;
        _weights.resize(std::size_t(span));
        for (int step = 0; step < span; ++step) _weights[std::size_t(step)] = step * step * (3 * span - 2 * step);
    }

    // The blend of one step, held by value, so that a loop that stores bytes needn't read it back after each.
    class Step {
    public:
        // `noiseBlend(from, to, step, span)`.
        int operator()(int from, int to) const {
            const int scaled = (to - from) * _weight;
            // The shift rounds down, which a negative quotient undoes, whole or not, since the product lies a little
            // below it.
            return from + int(std::int64_t(scaled) * _multiplier >> kShift) + int(scaled < 0);
        }

    private:
        friend class SpanBlend;
        Step(int weight, std::int64_t multiplier) : _weight(weight), _multiplier(multiplier) {}

        int _weight;
        std::int64_t _multiplier;
    };

    int span() const { return _span; }
    Step step(int step) const { return {_weights[std::size_t(step)], _multiplier}; }

private:
    static constexpr int kShift = 49;

    int _span;
    std::int64_t _multiplier = 0;
    std::vector<int> _weights;  // of each step
};

// `cellNoise` for each cell of a square from (0, 0), for painting all of them: the blends along the rows of rolls
// are worked out once, not for each cell.
class NoiseGrid {
public:
    NoiseGrid(int width, int span, std::uint32_t seed) : _width(width), _blend(span) {
        const int rows = (width - 1) / span + 2;
        _alongRows.reserve(std::size_t(rows) * std::size_t(width));
        std::vector<int> rolls(static_cast<std::size_t>(rows));  // along the row, one for each column of rolls
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < rows; ++column) rolls[std::size_t(column)] = cellRoll({column, row}, seed);
            for (int x = 0, column = 0, step = 0; x < width; ++x) {
                const auto at = std::size_t(column);
                _alongRows.push_back(_blend.step(step)(rolls[at], rolls[at + 1]));
                if (++step == span) {
                    step = 0;
                    ++column;
                }
            }
        }
    }

    // One row's cells, for going along it: where it lies between two rows of rolls is worked out once.
    class Row {
    public:
        int at(int x) const { return _blend(_above[x], _below[x]); }

    private:
        friend class NoiseGrid;
        Row(const int* above, const int* below, SpanBlend::Step blend) : _above(above), _below(below), _blend(blend) {}

        const int* _above;
        const int* _below;
        SpanBlend::Step _blend;
    };

    Row row(int y) const {
        const int span = _blend.span();
        const int* above = _alongRows.data() + std::size_t(y / span) * std::size_t(_width);
        return {above, above + _width, _blend.step(y % span)};
    }

    int at(CellXY at) const { return row(at.y).at(at.x); }

private:
    int _width;
    SpanBlend _blend;
    std::vector<int> _alongRows;
};

}  // namespace qelt
