// The texts of one language, read from the config database.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/words.h"
#include "native/numbers.h"

namespace qelt {

class Database;

// The text of one id in one language as the database has it, without reading the others; none without a row.
std::optional<std::string> storedText(const Database& database, int language, Id id);

class TextTable {
public:
    // Replaces every text. One that the language lacks is taken from English.
    void setLang(const Database& database, int language);
    bool isOpen() const { return !_texts.empty(); }

    void add(Id id, std::string text, std::string source = {});

    // Empty when the id has no text.
    std::string_view getString(Id id) const;
    // The id of a source text.
    std::optional<Id> lan(std::string_view source) const;
    // The names and short terms of a language written without spaces between words, which wrapping keeps whole.
    const WordList& words() const { return _words; }

private:
    // Looked up by a view of the source text, without making a string of it.
    struct SourceHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view source) const { return std::hash<std::string_view>{}(source); }
    };

    std::unordered_map<Id, std::string> _texts;
    // Every translated text is looked up here by its source, so one hash beats a walk down a tree of long strings.
    std::unordered_map<std::string, Id, SourceHash, std::equal_to<>> _lan;
    WordList _words;
};

}  // namespace qelt
