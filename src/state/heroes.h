// Look-ups about the player's heroes and their equipment, over `dd`.
#pragma once

#include <string>

#include "native/net_table.h"

namespace qelt {

// The hero's own name, or its kind's.
std::string heroName(ConstTableRow hero);
// The experience that the next level asks for; `kNoNextLevel` at the top of the hero's star.
Count nextLevelExp(int kind, int level);
Count freePvePoints(ConstTableRow hero);
// A free piece for that slot that the hero is high enough to wear.
bool isAddOK(ConstTableRow hero, int slot);
// A free piece for that slot, or the one the hero wears in it.
bool haveArmCanbe(int slot, ConstTableRow hero);
// The equipment slot that a piece fits, 0 for one the config doesn't know.
int placeOf(ConstTableRow arm);

}  // namespace qelt

namespace qelt {

// "+2.5%": an amount of an effect as the hero screens show it, after the effect's divisor and with its unit.
std::string effectAmountText(int effect, Long amount);
// The effect's name.
std::string effectName(int effect);

}  // namespace qelt
