/*
 * Cuts texts at character boundaries of UTF-8 and writes fields out for reading; a Field built
 * from a FixedText stores the cut text.
 */
#include "native/field.h"

namespace qelt {

std::string_view cutToWidth(std::string_view text, int width) {
    if (width < 0 || text.size() <= std::size_t(width)) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::size_t end = 0;
    for (int characters = 0; end < text.size(); ++end) {
        if (continuesCharacter(text[end])) continue;
        // Stops at the lead byte after the last character that fits: "añb" at width 2 ends at byte
        // 3, behind the whole "ñ".
        if (characters++ == width) break;
    }
    return text.substr(0, end);
}

std::string describe(const Field& field) {
    if (field.kind != NET_STRING) return fmt::format("{}{}", field.number, field.kind == NET_SUPER_LONG ? "L" : "");
    if (field.width == kAnyWidth) return fmt::format("\"{}\"", field.text);
    return fmt::format("\"{}\":{}", field.text, field.width);
}

}  // namespace qelt
