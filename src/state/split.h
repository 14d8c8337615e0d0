// Cutting up the texts of server, config and services, and reading numbers and flags out of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/numbers.h"

namespace qelt {

// Empty parts are kept, but an empty text has none. In the delimiter, "%" escapes the character after it.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);
// Stops at the first delimiter that ends at or beyond `position` (in bytes, from 1); the rest is the last part.
std::vector<std::string> SplitEx(std::string_view text, std::string_view delimiter, std::size_t position = 1);

// Nothing unless the whole text, blanks aside, is a whole number.
std::optional<Long> parseLong(std::string_view text);

// The binary digit at a position, counted from 1 at the least significant.
constexpr int to2str(Long number, int position) {
    return position >= 1 && position <= 63 ? int(number >> (position - 1) & 1) : 0;
}

}  // namespace qelt
