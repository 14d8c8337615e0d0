// Other players' troops: those that the embassy quarters, and those that the watchtower sees coming.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"
#include "state/tables/visitors.h"

namespace qelt {

struct Reinforcements {
    Code code;
    NetTable rows;  // as `reinforcementTable`
};

using SendBackResult = Answer<TroopById>;

struct IncomingMarch {
    Id troopid = 0;
    Long type = 0;
    int from = 0;  // 0 when the tower cannot tell
    int to = 0;
    Seconds start = 0, arrival = 0;
    std::string allyFlag;
    Id playerid = 0;
    std::string loginName;
    Long heromaster = 0;
    std::string heroname;
    Id heroid = 0;
    Long heroLv = 0;
    Count alltroop = 0;
    NetTable info;  // as `marchMemberTable`; unset when there are no rows
};

inline constexpr Reply<Reinforcements> Qmb_GetMyReinforceInfo{kReinforcements.reply()};
inline constexpr Reply<SendBackResult> Qmb_ReinforceSendBack{kReinforceSendBack.reply()};
inline constexpr Reply<std::optional<IncomingMarch>> Qmb_GetWatchTowerDetail{kWatchTowerDetail.reply()};

Message reinforcementsRequest();
Message reinforceSendBackRequest(Id troop);
Message watchTowerDetailRequest(Id troop);

void addVisitorListeners();

}  // namespace qelt
