// A number that a player types into a box: cut to its whole part, and refused when it is no finite number or does not
// fit in a long.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "native/numbers.h"

namespace qelt {

namespace typed_number {

// 2^63 itself is out of range; every double below it converts exactly.
inline constexpr double kLongEnd = 9223372036854775808.0;

// The whole part of what was typed, spaces around it aside; none for no finite number.
inline std::optional<double> wholePart(std::string_view typed) {
    const std::string text(typed);
    const char* start = text.c_str();
    while (*start == ' ') ++start;
    if (*start == '\0') return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    while (end && *end == ' ') ++end;
    if (end == start || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return std::trunc(value);
}

}  // namespace typed_number

inline std::optional<Long> typedWholeNumber(std::string_view typed) {
    const auto whole = typed_number::wholePart(typed);
    if (!whole || *whole >= typed_number::kLongEnd || *whole < -typed_number::kLongEnd) return std::nullopt;
    return Long(*whole);
}

// The same, but a number beyond a long's range is held at its nearest end rather than refused.
inline std::optional<Long> typedHeldNumber(std::string_view typed) {
    const auto whole = typed_number::wholePart(typed);
    if (!whole) return std::nullopt;
    if (*whole >= typed_number::kLongEnd) return std::numeric_limits<Long>::max();
    if (*whole < -typed_number::kLongEnd) return std::numeric_limits<Long>::min();
    return Long(*whole);
}

}  // namespace qelt
