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

// The friends that the phone's social account answers with, as "id|name|,…".
inline constexpr std::string_view kPhoneFriends = "1001|Warden|,1002|Nomad|,1003|Ranger|";
// The name of the player's social account on the phone, which the game shows as the account it is bound to.
inline constexpr std::string_view kPhoneAccountName = "Commander";

// `english` in the language of the locale: Chinese for "zh" and the locales that begin with it, else English.
std::string say(std::string_view locale, std::string_view english);

}  // namespace qelt::standin
