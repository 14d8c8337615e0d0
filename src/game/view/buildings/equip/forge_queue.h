// What the blacksmith's panel and the forge screen share of the forge queue: the job, its name, and the two
// requests that end it.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "native/net_table.h"

namespace qelt {

// The frame of an item slot for a colour: the kit's qualities count from 0.
constexpr int frameOf(int colour) {
    return colour < 1 ? 0 : colour > 5 ? 4 : colour - 1;
}

// The row of queue 8, or none.
ConstTableRow forgeJob();
// The name of a piece of that equipment type; "" for a type that the config lacks.
std::string forgedName(Long type);
// From the HUD's speed-up dialog, whose gold button sends action 8 once the player can pay.
void speedUpForging();
// After the player confirms that nothing comes back, sends action 9.
void cancelForging();

}  // namespace qelt
