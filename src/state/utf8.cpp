/*
 * Both cuts rest on telling UTF-8 continuation bytes (10xxxxxx) from the bytes that start a
 * character.
 */
#include "state/utf8.h"

namespace qelt {
namespace {

bool continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string getUTFString(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (continues(text[end])) continue;
        // With count 2, "aéb" stops at the b, byte 3, so é keeps both its bytes.
        if (seen++ == count) break;
    }
    return std::string(text.substr(0, end));
}

std::string utf8Bytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    std::size_t end = bytes;
    while (end > 0 && continues(text[end])) --end;
    return std::string(text.substr(0, end));
}

}  // namespace qelt
