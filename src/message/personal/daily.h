// The rewards that come back every day: the online pack, the daily goals, their star boxes and the gold box.
#pragma once

#include <array>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/personal.h"
#include "state/gift_list.h"

namespace qelt {

struct OnlinePackResult {
    Code code;
    Id pack = 0;  // the next one
};

struct DailyGoals {
    Code code;
    std::array<DailyGoal, 5> goals{};
    int boxesTaken = 0;
    Seconds goldBox = 0;  // 0 none, 1 taken, otherwise when it expires
    std::array<std::vector<Gift>, 6> rewards{};
};

struct DailyReward {
    Code code;
    Long kind = 0;  // 0 the star box, 1 to 5 a goal
    DailyGoal goal;
    int boxesTaken = 0;
};

struct GoldBoxResult {
    Code code;
    Seconds goldBox = 0;
};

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
