// The requests that send troops out, and the reply that they share.
#pragma once

#include <optional>

#include "native/map_content.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/world.h"
#include "state/rules/march.h"

namespace qelt {

struct ExpeditionResult {
    Code code;
    MarchType type{};
    Id troop = 0;
};

inline constexpr Reply<ExpeditionResult> Qmb_Troops_Expedition{kExpedition.reply()};
inline constexpr Reply<ExpeditionResult> Qmb_Troops_AllyWarCreate{kStartRally.reply()};
inline constexpr Reply<ExpeditionResult> Qmb_Troops_AllyWarJoin{kJoinRally.reply()};

// These three give nothing when the config has no soldiers, since the block would have the wrong length.
std::optional<Message> expeditionRequest(int cid, MarchType type, const MarchChoice& choice);
std::optional<Message> rallyRequest(int cid, Seconds wait, const MarchChoice& choice);
std::optional<Message> joinRallyRequest(Id leader, const Army& army);
Message scoutRequest(int cid);

void addMarchListeners();

}  // namespace qelt
