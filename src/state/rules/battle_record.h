// What a player's card works out of the battle record.
#pragma once

#include <string>

#include "native/numbers.h"

namespace qelt {

// The share of battles won, in percent, cut (not rounded) to one decimal and shown without a trailing zero: "66.6",
// "100", and "0" when there was no battle.
std::string winRate(Count won, Count lost);

}  // namespace qelt
