// The requests that send troops out, and the reply that they share.
#pragma once

#include "native/map_content.h"
#include "native/reply.h"

namespace qelt {

struct ExpeditionResult {
    Code code;
    MarchType type{};
    Id troop = 0;
};

inline constexpr Reply<ExpeditionResult> Qmb_Troops_Expedition{0x110f};

}  // namespace qelt
