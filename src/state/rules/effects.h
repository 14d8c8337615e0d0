// The player's effects, as the table `myeffect` holds them: one row for each effect id, with its sum in `param`.
#pragma once

#include "native/net_table.h"

namespace qelt {

// The amount of one effect, usually in thousandths; 0 when the player has none.
inline Long effectOf(const NetTable& effects, Id effect) {
    return effects.findRow("id", effect)["param"];
}

}  // namespace qelt
