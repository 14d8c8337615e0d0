// Turns what a label shows back into English, so that one journey plays in every language.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelt {
class Database;
}

namespace qelt::drive {

class English {
public:
    English() = default;  // for a game that is in English
    English(const Database& texts, int language);

    // Whole texts first, then texts with parameters, then the longest known pieces. The rest stays as it is.
    std::string of(std::string_view shown) const;
    // Whether it is one of the texts of the language, whole.
    bool knows(std::string_view shown) const { return _whole.contains(shown); }

private:
    // A text cut at its parameters: there is one more literal than there are slots.
    struct Pattern {
        std::vector<std::string> literals;
        std::vector<int> slots;
        std::string english;
        std::size_t weight = 0;  // of the literals; the heaviest pattern that fits is the most specific
    };

    static Pattern cut(const std::string& text, std::string english);
    // Replaces the pattern's first occurrence in `shown`.
    std::optional<std::string> fill(const Pattern& pattern, std::string_view shown) const;
    std::string byPieces(std::string_view shown) const;

    std::map<std::string, std::string, std::less<>> _whole;
    std::vector<Pattern> _patterns;
    mutable std::map<std::string, std::string, std::less<>> _answers;
};

}  // namespace qelt::drive
