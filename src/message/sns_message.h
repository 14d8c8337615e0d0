// The social commands: friends, conversations and groups (social/), translation, and a few one-off requests.
#pragma once

#include "message/answer.h"
#include "message/social/conversations.h"
#include "message/social/friends.h"
#include "protocol/social.h"

namespace qelt {

enum class Binding { Mail = 1, Social = 2 };

using Translation = Answer<Translated>;  // its id as it was sent

struct BindingResult {
    Code code;
    Binding kind{};
};

inline constexpr Reply<Translation> Qmb_Lang_trans{kTranslate.reply()};
inline constexpr Reply<> Qmb_InviteToGroup{kInviteToAlliance.reply()};
inline constexpr Reply<BindingResult> Qmb_SNSEvents{kAccountBound.reply()};
inline constexpr Reply<Code> Qmb_GoogleRate{kRating.reply()};

// Into the player's translation language.
Message translateRequest(std::string_view text, Id id);
Message accountBoundRequest(Binding kind);
Message fiveStarsRequest();

// These send their request. The group in their names is an alliance.
namespace cmd {
void iviteToGroup(std::string_view player);
void joinToGroup(Id alliance);
}  // namespace cmd

void sns_addEventListener();

}  // namespace qelt
