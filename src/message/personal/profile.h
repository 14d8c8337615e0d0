// The player's name and face, and the rankings of players.
#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/heroes.h"
#include "protocol/personal.h"

namespace qelt {

using ChangeNameResult = Answer<Renamed>;

using RankPage = Answer<LordRankPage>;

using MyRanks = Answer<MyRankings>;

inline constexpr Reply<ChangeNameResult> Qmb_User_ChangeName{kLordProfile.reply()};
inline constexpr Reply<RankPage> Qmb_GetRankUser{kRankPage.reply()};
inline constexpr Reply<MyRanks> Qmb_GetUserRankInfo{kMyRanks.reply()};

Message changeLordNameRequest(std::string_view name);
Message changeFaceRequest(Id face);
Message rankPageRequest(Ranking ranking, Long lastRankShown);
Message rankSearchRequest(Ranking ranking, std::string_view name);
// The search's next page.
Message rankSearchPageRequest(Ranking ranking, std::string_view name, Long lastRankShown);
Message myRanksRequest();
// The push notices that the server sends: 1 battles, 2 the schedule, 4 the alliance, 8 the system.
Message pushSwitchesRequest(Long mask);

void addProfileListeners();

}  // namespace qelt
