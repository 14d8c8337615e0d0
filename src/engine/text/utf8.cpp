#include "engine/text/utf8.h"

#include <algorithm>

namespace qelt::utf8 {
namespace {

bool continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t length(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), continues);
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) end = next(text, end);
    return text.substr(0, end);
}

std::size_t next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && continues(text[offset])) ++offset;
    return offset;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && continues(text[--offset])) {
    }
    return offset;
}

}  // namespace qelt::utf8
