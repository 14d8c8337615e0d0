// The texts of one language, read from the config database.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "native/numbers.h"

namespace qelt {

class Database;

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

private:
    std::unordered_map<Id, std::string> _texts;
    std::map<std::string, Id, std::less<>> _lan;
};

}  // namespace qelt
