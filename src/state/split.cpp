/*
 * Cuts a text at a literal delimiter. Split is SplitEx with a position that is never reached, so
 * both share one loop and treat empty parts alike.
 */
#include "state/split.h"

#include "native/form.h"

namespace qelt {
namespace {

std::string unescaped(std::string_view delimiter) {
    std::string literal;
    for (std::size_t i = 0; i < delimiter.size(); ++i) {
        // "%." becomes "." and "%%" becomes "%", while a lone "%" at the very end stands for
        // itself.
        if (delimiter[i] == '%' && i + 1 < delimiter.size()) ++i;
        literal += delimiter[i];
    }
    return literal;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
    return SplitEx(text, delimiter, std::string_view::npos);
}

std::vector<std::string> SplitEx(std::string_view text, std::string_view delimiter, std::size_t position) {
    if (text.empty()) return {};
    const std::string mark = unescaped(delimiter);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // An empty mark would be found at the same place forever, so it cuts nothing and the text
    // comes back whole.
    for (std::size_t end; !mark.empty() && (end = text.find(mark, start)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + mark.size();
        // With the default position the first cut is also the last: "a,b,c" gives "a" and "b,c".
        if (start + 1 >= position) break;
    }
    // Runs even when nothing is left, so "a," ends in an empty part.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<Long> parseLong(std::string_view text) {
    return wholeNumber(text);
}

}  // namespace qelt
