// The building action, and the binding of every reader of the building screens; the others lie in build/, by topic.
#pragma once

#include "message/build/research.h"
#include "message/city/queues.h"
#include "protocol/construction.h"

namespace qelt {

struct BuildingActionResult {
    Code code;
    BuildingActionCode action{};
    int pos = 0;
};

inline constexpr Reply<BuildingActionResult> Qmb_rpc_BuildingAction{kBuildingAction.reply()};

Message buildingActionRequest(BuildingActionCode action, Long pos, Id bid);

void build_addEventListener();

}  // namespace qelt
