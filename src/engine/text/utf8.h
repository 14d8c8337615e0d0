// Counting, cutting and mending UTF-8 by characters.
#pragma once

#include <string>
#include <string_view>

namespace qelt::utf8 {

std::size_t length(std::string_view text);
// The first `characters` characters, or all there are.
std::string_view prefix(std::string_view text, std::size_t characters);
// The byte offset of the character after, or before, the one at `offset`; they stop at the ends.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);

// A text cut to a field's width may end in half a character. Each stray byte becomes one "?", so offsets hold.
std::string wellFormed(std::string text);
// Printable ASCII, line breaks and no-break spaces alone.
bool isPlain(std::string_view text);

}  // namespace qelt::utf8
