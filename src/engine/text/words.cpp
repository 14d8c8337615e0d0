/*
 * Finds the words in a text that a line break must not split. charactersOf decodes a text into
 * code points with their byte ranges; WordList::add uses it to check and index a word, and
 * WordList::find to match the longest listed word at each place. The list in force comes from a
 * replaceable source kept in one static variable: useWholeWords swaps it, and wholeWords asks it
 * anew at each call.
 */
#include "engine/text/words.h"

#include <algorithm>
#include <atomic>

#include "engine/text/utf8.h"

namespace qelt {
namespace {

// The character at `at`, which a stray byte reads as itself.
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t end) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = end - at;
    const auto tail = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(text[at + i]) & 0x3F); };
    // The length must match the lead byte, so a character cut short never reads past its end. 铁 is
    // E9 93 81: 0x9000 | 0x4C0 | 1 gives 0x94C1.
    if (lead >= 0xF0 && length == 4) return (char32_t(lead & 0x07) << 18) | (tail(1) << 12) | (tail(2) << 6) | tail(3);
    if (lead >= 0xE0 && length == 3) return (char32_t(lead & 0x0F) << 12) | (tail(1) << 6) | tail(2);
    if (lead >= 0xC0 && length == 2) return (char32_t(lead & 0x1F) << 6) | tail(1);
    return lead;
}

struct Character {
    std::size_t begin;
    std::size_t end;
    char32_t code;
};

std::vector<Character> charactersOf(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = utf8::next(text, at);
        characters.push_back({at, end, decodeAt(text, at, end)});
        at = end;
    }
    return characters;
}

std::atomic<std::uint64_t> lastVersion = 0;

WordSource& currentSource() {
    static WordSource source;
    return source;
}

}  // namespace

bool isIdeograph(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F) || c == 0x3007;
}

std::vector<std::string_view> ideographRuns(std::string_view text) {
    std::vector<std::string_view> runs;
    const std::vector<Character> characters = charactersOf(text);
    for (std::size_t first = 0; first < characters.size();) {
        std::size_t last = first;
        while (last < characters.size() && isIdeograph(characters[last].code)) ++last;
        if (last - first >= 2)
            runs.push_back(text.substr(characters[first].begin, characters[last - 1].end - characters[first].begin));
        // At a character that is no ideograph, last equals first; the step of one keeps the loop
        // from standing still.
        first = std::max(last, first + 1);
    }
    return runs;
}

void WordList::add(std::string_view word) {
    const std::vector<Character> characters = charactersOf(word);
    if (characters.size() < 2 || characters.size() > kLongest) return;
    if (!std::ranges::all_of(characters, [](const Character& c) { return isIdeograph(c.code); })) return;
    if (!_words.emplace(word).second) return;
    _firsts.insert(characters.front().code);
    _longest = std::max(_longest, characters.size());
    // One counter serves all lists, so two lists never get the same number by adding; lists that
    // are still empty share 0.
    _version = ++lastVersion;
}

std::vector<TextSpan> WordList::find(std::string_view text) const {
    std::vector<TextSpan> found;
    if (_words.empty()) return found;
    const std::vector<Character> characters = charactersOf(text);
    for (std::size_t first = 0; first < characters.size(); ++first) {
        if (!_firsts.contains(characters[first].code)) continue;
        // The ideographs from here on, as many as the longest word has.
        std::size_t end = first;
        while (end < characters.size() && end - first < _longest && isIdeograph(characters[end].code)) ++end;
        for (; end >= first + 2; --end) {
            const TextSpan span{characters[first].begin, characters[end - 1].end};
            if (!_words.contains(text.substr(span.begin, span.end - span.begin))) continue;
            found.push_back(span);
            // The loop's own step then lands just after the word. With 铁匠 and 铁匠铺 both listed, the
            // text 铁匠铺 gives one span, 0 to 9.
            first = end - 1;
            break;
        }
    }
    return found;
}

Subscription useWholeWords(WordSource source) {
    // The callback keeps the source that was replaced and puts it back, so nested uses must end in
    // reverse order.
    return Subscription([previous = std::exchange(currentSource(), std::move(source))] { currentSource() = previous; });
}

const WordList& wholeWords() {
    static const WordList none;
    return currentSource() ? currentSource()() : none;
}

}  // namespace qelt
