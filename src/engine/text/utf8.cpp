/*
 * Steps through UTF-8 by telling continuation bytes (10xxxxxx) from those that begin a character.
 * next and previous move to such beginnings, and prefix is built on next. Only wellFormed checks
 * validity, so the others take malformed text without failing.
 */
#include "engine/text/utf8.h"

#include <glib.h>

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

// An offset inside a character leads back to that character's own start.
std::size_t previous(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && continues(text[--offset])) {
    }
    return offset;
}

std::string wellFormed(std::string text) {
    // Validation resumes at the byte just replaced, which now passes, so each round gets further
    // and the loop ends.
    const char* stray = text.data();
    while (!g_utf8_validate_len(stray, text.data() + text.size() - stray, &stray)) text[stray - text.data()] = '?';
    return text;
}

bool isPlain(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            at += kNoBreakSpace.size() - 1;
        } else if ((text[at] < ' ' || text[at] > '~') && text[at] != '\n') {
            return false;
        }
    }
    return true;
}

}  // namespace qelt::utf8
