// The alchemist, and what turns gems and equipment back into materials.
#pragma once

#include "message/answer.h"
#include "message/personal/common.h"
#include "protocol/personal.h"

namespace qelt {

using AlchemistResult = Answer<AlchemistDone>;

inline constexpr Reply<AlchemistResult> Qmb_AlchemistAction{kAlchemistAction.reply()};
inline constexpr Reply<GainResult> Qmb_GemDecompose{kGemDecompose.reply()};
inline constexpr Reply<Code> Qmb_EquipSell{kEquipSell.reply()};

Message alchemistRequest(Long action, Long parameter, Id gift = 0, Count count = 0);
Message gemDecomposeRequest(Id gem);
Message equipSellRequest(Id tid);

void addAlchemyListeners();

}  // namespace qelt
