// The rewards that come back every day: the online pack, the daily goals, their star boxes and the gold box.
#pragma once

#include <array>
#include <vector>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/personal.h"
#include "state/gift_list.h"

namespace qelt {

using OnlinePackResult = Answer<OnlinePackClaimed>;

struct DailyGoals {
    Code code;
    std::array<DailyGoal, 5> goals{};
    int boxesTaken = 0;
    Seconds goldBox = 0;  // 0 none, 1 taken, otherwise when it expires
    std::array<std::vector<Gift>, 6> rewards{};
};

using DailyReward = Answer<DailyRewardClaimed>;  // a kind of 0 is the star box, 1 to 5 a goal

using GoldBoxResult = Answer<GoldBoxOpened>;

inline constexpr Reply<OnlinePackResult> Qmb_online_GetReward{kOnlinePack.reply()};
inline constexpr Reply<DailyGoals> Qmb_daytask_GetList{kDailyGoals.reply()};
inline constexpr Reply<DailyReward> Qmb_daytask_GetReward{kDailyReward.reply()};
inline constexpr Reply<GoldBoxResult> Qmb_daytask_GetNextBox{kGoldBox.reply()};

Message onlinePackRequest();
Message dailyGoalsRequest();
Message dailyRewardRequest(int kind);
Message goldBoxRequest();

void addDailyListeners();

}  // namespace qelt
