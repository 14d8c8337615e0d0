// Cutting texts short without splitting a character.
#pragma once

#include <string>
#include <string_view>

namespace qelt {

// The first `count` characters; a shorter text whole.
std::string getUTFString(std::string_view text, std::size_t count);
// As much of the text as fits in `bytes`.
std::string utf8Bytes(std::string_view text, std::size_t bytes);

}  // namespace qelt
