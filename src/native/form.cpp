/*
 * Writes form bodies and takes apart the texts that services answer with. Both readers cut their
 * text with splitText and store the pieces through set, which overwrites. The number lookups build
 * on text and wholeNumber, so a missing key ends like an empty value: as no number.
 */
#include "native/form.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace qelt {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string percentDecoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* digits = text.data() + i + 1;
        // An escape needs two hexadecimal digits behind the sign; anything else, such as a closing
        // "%4" or "%zz", stays as it stands. "%41+b" becomes "A b".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

Form& Form::add(std::string_view key, std::string_view value) {
    if (!_text.empty()) _text += '&';
    _text.append(key).append("=");
    // Works byte by byte, so "é" becomes "%C3%A9". The unsigned type keeps bytes above 127 from
    // being formatted as negative numbers.
    for (unsigned char c : value) _text += isUnreserved(c) ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    return *this;
}

AnswerPairs AnswerPairs::read(std::string_view answer, std::string_view separator) {
    AnswerPairs pairs;
    for (const auto& item : splitText(answer, separator)) {
        const auto parts = splitText(item, ":");
        if (parts.size() == 2) pairs.set(parts[0], parts[1] == "null" ? "" : parts[1]);
    }
    return pairs;
}

AnswerPairs AnswerPairs::readForm(std::string_view form) {
    AnswerPairs pairs;
    for (const auto& field : splitText(form, "&")) {
        const auto equals = field.find('=');
        // Later equals signs belong to the value: "a=b=c" sets "a" to "b=c". A field without one
        // is dropped, and keys are not decoded.
        if (equals != std::string::npos) pairs.set(field.substr(0, equals), percentDecoded(field.substr(equals + 1)));
    }
    return pairs;
}

void AnswerPairs::set(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

std::string AnswerPairs::text(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

std::optional<std::int64_t> AnswerPairs::number(std::string_view key) const {
    return wholeNumber(text(key));
}

std::optional<int> AnswerPairs::integer(std::string_view key) const {
    const auto value = number(key);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return int(*value);
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    // An empty separator would be found at once and remove nothing, so it ends the loop and the
    // text stays one part.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // The number must reach the last non-blank character: " 42 " gives 42, but "42x", "4 2" and a
    // value beyond 64 bits give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace qelt
