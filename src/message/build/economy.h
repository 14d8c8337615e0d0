// The bank, the prison's buff-zombie slots, the trading post's exchange shop and the training room.
#pragma once

#include <map>
#include <vector>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"
#include "state/enums.h"

namespace qelt {

using BuffZombie = CorpseRecord;

// Keyed by the slot.
struct BuffZombieList {
    // When this is not ok, the reader returns before it fills `slots`, which is then empty.
    Code code;
    // Look a slot up with find: operator[] would add an empty corpse for a slot that has none.
    std::map<Long, BuffZombie> slots;
};

using BuffZombieSlots = Answer<SlotOpened>;
using BuffZombieResult = Answer<BuffZombieDone>;
using ExchangeResult = Answer<ExchangeDone>;
using TrainingRoomResult = Answer<TrainingRoomState>;

// The type in each Reply is what its reader in economy.cpp returns, so changing one means changing
// the other. Taking the reply from the request's own constant keeps the two sides of an exchange
// together.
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
// The slot may be left out for an action that concerns no single one; 0 is then sent.
Message exchangeRequest(ExchangeAction action, Long slot = 0);
Message trainingRoomRequest(TrainingRoomAction action, Resource donated = {});

// Needs qz.net to be set.
void addEconomyListeners();

}  // namespace qelt
