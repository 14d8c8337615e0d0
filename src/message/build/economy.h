// The bank, the prison's buff-zombie slots, the trading post's exchange shop and the training room.
#pragma once

#include <map>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"
#include "state/enums.h"

namespace qelt {

struct BuffZombie {
    Long slot = 0, type = 0, state = 0;
    Seconds endTime = 0;
};

struct BuffZombieList {
    Code code;
    std::map<Long, BuffZombie> slots;
};

struct BuffZombieSlots {
    Code code;
    Count open = 0;
};

struct BuffZombieResult {
    Code code;
    BuffZombie zombie;
};

struct ExchangeResult {
    Code code;
    ExchangeAction type{};
    Seconds refreshTime = 0;
    Count left = 0;
    Count needGold = 0;  // for the next refresh
    // What the purchase gave; its id picks a config row, so the reader throws for one that an int cannot hold.
    Long ttype = 0;
    int tid = 0;
    Count getcount = 0;
    std::vector<ExchangeOffer> offers;
};

struct TrainingRoomResult {
    Code code;
    TrainingRoomAction type{};
    Seconds cd = 0;
    Long itemGet = 0, itemCnt = 0;
    Long nowLevel = 0, nowLuck = 0, MaxLuck = 0;
    Count shiCnt = 0, muCnt = 0, tieCnt = 0, liangCnt = 0, yinCnt = 0, jinCnt = 0;  // stone to gold
    Long effect1id = 0, effect1can1 = 0, effect1can2 = 0;
    Long effect2id = 0, effect2can1 = 0, effect2can2 = 0;
};

inline constexpr Reply<Code> Qmb_ActiveGrowthFund{kGrowthFund.reply()};
inline constexpr Reply<Code> Qmb_TakeBuildingBonus{kBankLevelReward.reply()};
inline constexpr Reply<BuffZombieList> Qmb_GetBuffZombieLists{kBuffZombies.reply()};
inline constexpr Reply<BuffZombieSlots> Qmb_BuffZombieOpenSlot{kOpenBuffZombieSlot.reply()};
inline constexpr Reply<BuffZombieResult> Qmb_BuffZombieAction{kBuffZombie.reply()};
inline constexpr Reply<ExchangeResult> Qmb_ExchangeItemAction{kExchange.reply()};
inline constexpr Reply<TrainingRoomResult> Qmb_TrainingRoomAction{kTrainingRoom.reply()};

Message growthFundRequest(Long fund);
Message bankRewardRequest(int level);
Message buffZombiesRequest();
Message openBuffZombieSlotRequest(Long slot);
Message buffZombieRequest(BuffZombieAction action, Long slot);
Message exchangeRequest(ExchangeAction action, Long slot = 0);
Message trainingRoomRequest(TrainingRoomAction action, Resource donated = {});

void addEconomyListeners();

}  // namespace qelt
