// What the phone's social sign-in answers: the kind, the alias and the id, or a code when nobody signed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "native/phone_codes.h"

namespace qelt {

struct SignIn {
    SocialKind kind{};
    std::string alias;
    std::string id;
};

// The kind comes first and the id last, so an alias that holds the separator stays whole. Another kind, or no id, is
// no account.
std::optional<SignIn> readSignIn(std::string_view answer);

// A sign-in that the player cancelled answers "-2".
inline bool signInCancelled(std::string_view answer) {
    return answer.substr(0, answer.find(kPhoneSeparator)) == "-2";
}

// A bind and a switch warn only where a social id of the phone's length is kept.
inline constexpr std::size_t kSocialIdLength = 32;

}  // namespace qelt
