// What a hero's gear adds to one of its attributes: its crystals, its equipment and the gems set into it.
#pragma once

#include "native/net_table.h"

namespace qelt {

struct Config;
struct HeroRow;

// An attribute's effect id is 900 plus its index: 901 attack, 902 defence, 904 chop and so on.
double heroGearBonus(const Config& config, const NetTable& crystals, const NetTable& arms, ConstTableRow hero,
                     int effect);

// A column of the hero's kind, grown to its level: the base plus a tenth of its growth for each level above 1.
double grownAttribute(int base, int growth, Long level);

}  // namespace qelt
