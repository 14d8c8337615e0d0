// Training, healing and dismissing, the wall's defences and firmness, and the trading post's gem trade.
#pragma once

#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

struct TroopActionResult {
    Code code;
    TroopAction action{};
    Id soldier = 0;  // or the defence
    QueueType type{};
};

using GemTradeResult = Answer<GemTraded>;

inline constexpr Reply<TroopActionResult> Qmb_Queue_ArmysAction{kArmysAction.reply()};
inline constexpr Reply<TroopActionResult> Qmb_Queue_WallAction{kWallAction.reply()};
inline constexpr Reply<TroopActionResult> Qmb_Queue_HealsAction{kHealsAction.reply()};
inline constexpr Reply<GemTradeResult> Qmb_rpc_GemTrade{kGemTradeAnswer};
inline constexpr Reply<Code> Qmb_CityFirmnessAction{kCityFirmness.reply()};

Message armysActionRequest(TroopAction action, Id soldier, Count count);
Message wallActionRequest(TroopAction action, Id defence, Count count);
Message healsActionRequest(TroopAction action, Id soldier, Count count);
// One of those three, by the job's queue.
Message orderRequest(QueueType job, TroopAction action, Id kind, Count count);
Message cityFirmnessRequest(FirmnessAction action);

void addTroopListeners();

}  // namespace qelt
