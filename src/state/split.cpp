#include "state/split.h"

#include <charconv>

namespace qelt {
namespace {

std::string unescaped(std::string_view delimiter) {
    std::string literal;
    for (std::size_t i = 0; i < delimiter.size(); ++i) {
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
    for (std::size_t end; !mark.empty() && (end = text.find(mark, start)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + mark.size();
        if (start + 1 >= position) break;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<Long> parseLong(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    Long number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace qelt
