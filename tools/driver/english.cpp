/*
 * Builds a reverse dictionary from cfg_lang: texts without parameters go into a map, and those
 * with slots become patterns, tried from the heaviest down. What a pattern leaves over, its values
 * and the text around it, goes back through of(), so texts nested in texts are turned back too.
 * Answers found by pattern or by pieces are cached.
 */
#include "tools/driver/english.h"

#include "native/database.h"
#include "state/lang.h"

namespace qelt::drive {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

}  // namespace

English::English(const Database& texts, int language) {
    const auto query = fmt::format("select l0 as english, l{} as own from cfg_lang order by id", language);
    for (const auto row : texts.sql_fetch_rows(query)) {
        const std::string own = fillText(row.text("own"), {});
        const std::string english = fillText(row.text("english"), {});
        // of() returns ASCII as it stands, so such texts need no entry. It also means that each
        // pattern has some literal text, so fill() hands of() only shorter strings and the
        // recursion ends.
        if (isAscii(own)) continue;
        if (Pattern pattern = cut(own, english); pattern.slots.empty()) {
            // emplace() keeps the first entry, so when two ids share a text, the English of the
            // lower id is used.
            _whole.emplace(own, english);
        } else {
            _patterns.push_back(std::move(pattern));
        }
    }
    std::stable_sort(_patterns.begin(), _patterns.end(), [](auto& a, auto& b) { return a.weight > b.weight; });
}

// For example, "ab{1}c" gives the literals "ab" and "c", the slot 1 and the weight 3. A text that
// begins or ends with a slot gets an empty literal there.
English::Pattern English::cut(const std::string& text, std::string english) {
    Pattern pattern{.literals = {""}, .english = std::move(english)};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}') {
            pattern.slots.push_back(text[at + 1] - '0');
            pattern.literals.emplace_back();
            at += 2;
        } else {
            pattern.literals.back() += text[at];
            ++pattern.weight;
        }
    }
    return pattern;
}

std::string English::of(std::string_view shown) const {
    if (_whole.empty() || isAscii(shown)) return std::string(shown);
    if (const auto whole = _whole.find(shown); whole != _whole.end()) return whole->second;
    if (const auto known = _answers.find(shown); known != _answers.end()) return known->second;
    std::optional<std::string> english;
    for (auto pattern = _patterns.begin(); !english && pattern != _patterns.end(); ++pattern) {
        english = fill(*pattern, shown);
    }
    return _answers[std::string(shown)] = english ? *english : byPieces(shown);
}

std::optional<std::string> English::fill(const Pattern& pattern, std::string_view shown) const {
    const auto start = shown.find(pattern.literals.front());
    if (start == std::string_view::npos) return std::nullopt;
    // A slot is a single digit, so ten values cover 0 to 9; those the pattern does not use stay
    // empty.
    std::vector<std::string_view> values(10);
    std::size_t at = start + pattern.literals.front().size();
    for (std::size_t i = 0; i < pattern.slots.size(); ++i) {
        const std::string& next = pattern.literals[i + 1];
        // With nothing after the last slot, its value runs to the end of `shown`; searching for
        // the empty literal would stop at once and give an empty value.
        const bool openEnd = next.empty() && i + 1 == pattern.slots.size();
        const auto end = openEnd ? shown.size() : shown.find(next, at);
        if (end == std::string_view::npos) return std::nullopt;
        values.at(std::size_t(pattern.slots[i])) = shown.substr(at, end - at);
        at = end + next.size();
    }
    TextParams params;
    for (const auto value : values) params.emplace_back(of(value));
    return of(shown.substr(0, start)) + fillText(pattern.english, params) + of(shown.substr(at));
}

std::string English::byPieces(std::string_view shown) const {
    std::string english;
    while (!shown.empty()) {
        auto piece = _whole.end();
        // Tries the longest prefix first. If none is known, one byte is copied and the search
        // moves on, so an unknown character of several bytes comes out unchanged, byte after byte.
        for (auto length = shown.size(); length > 0 && piece == _whole.end(); --length) {
            piece = _whole.find(shown.substr(0, length));
        }
        english += piece == _whole.end() ? shown.substr(0, 1) : std::string_view(piece->second);
        shown.remove_prefix(piece == _whole.end() ? 1 : piece->first.size());
    }
    return english;
}

}  // namespace qelt::drive
