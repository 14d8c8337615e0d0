// The alchemist, and what turns gems and equipment back into materials.
#pragma once

#include "message/personal/common.h"

namespace qelt {

struct AlchemistResult {
    Code code;
    Long action = 0;
};

inline constexpr Reply<AlchemistResult> Qmb_AlchemistAction{0x1143};
inline constexpr Reply<GainResult> Qmb_GemDecompose{0x1144};
inline constexpr Reply<Code> Qmb_EquipSell{0x114f};

Message alchemistRequest(Long action, Long parameter, Id gift = 0, Count count = 0);
Message gemDecomposeRequest(Id gem);
Message equipSellRequest(Id tid);

void addAlchemyListeners();

}  // namespace qelt
