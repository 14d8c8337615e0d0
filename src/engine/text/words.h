// Words that a wrapped line keeps whole in a script written without spaces, such as Chinese, where any two
// characters may otherwise part at a line's end: "铁匠铺" must not end one line in "铁" and begin the next in "匠铺".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/base/subscription.h"

namespace qelt {

// Han ideographs, the characters that such words are made of.
bool isIdeograph(char32_t c);
// The runs of two ideographs or more in `text`, in order.
std::vector<std::string_view> ideographRuns(std::string_view text);

// Byte offsets into a text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class WordList {
public:
    // Words of two to `kLongest` ideographs; anything else is no word of this list and is left out.
    static constexpr std::size_t kLongest = 8;

    void add(std::string_view word);
    bool empty() const { return _words.empty(); }
    std::size_t size() const { return _words.size(); }
    bool contains(std::string_view word) const { return _words.contains(word); }

    // Where its words stand in `text`: from the start, the longest word that begins at each character, the search going
    // on after its end. So two never overlap, and a text is cut as a reader would cut it in all but rare cases.
    std::vector<TextSpan> find(std::string_view text) const;

    // Differs between two lists that hold other words, so that a text measured with one is not taken for the other's.
    std::uint64_t version() const { return _version; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
    };

    std::unordered_set<std::string, Hash, std::equal_to<>> _words;
    std::unordered_set<char32_t> _firsts;  // spares looking up a word at every character
    std::size_t _longest = 0;              // in characters
    std::uint64_t _version = 0;
};

// Where wrapped texts learn the words of the language that they are in, each time one is laid out; without a source
// they break wherever the script allows.
using WordSource = std::function<const WordList&()>;
Subscription useWholeWords(WordSource source);
const WordList& wholeWords();

}  // namespace qelt
