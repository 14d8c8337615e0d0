// The phone's own words: its sheets speak the phone's language, whatever the game's is.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qelt::standin {

struct PhoneWord {
    std::string_view english;
    std::string_view chinese;
};

// Every word that the phone says, for tools that read its sheets back in English.
std::span<const PhoneWord> phoneWords();

// `english` in the language of the locale: Chinese for "zh" and the locales that begin with it, else English.
std::string say(std::string_view locale, std::string_view english);

}  // namespace qelt::standin
