/*
 * Splits the phone's answer at its first and last separator and accepts it only with a kind of 4,
 * 5 or 6 and an id.
 */
#include "state/rules/sign_in.h"

namespace qelt {

std::optional<SignIn> readSignIn(std::string_view answer) {
    const std::size_t first = answer.find(kPhoneSeparator), last = answer.rfind(kPhoneSeparator);
    // A lone separator is found by both searches and cannot part three fields.
    if (first == std::string_view::npos || first == last) return std::nullopt;
    const std::string_view kind = answer.substr(0, first);
    if (kind != "4" && kind != "5" && kind != "6") return std::nullopt;
    SignIn signIn{SocialKind(kind[0] - '0'),
                  std::string(answer.substr(first + kPhoneSeparator.size(), last - first - kPhoneSeparator.size())),
                  std::string(answer.substr(last + kPhoneSeparator.size()))};
    if (signIn.id.empty()) return std::nullopt;
    return signIn;
}

}  // namespace qelt
