// The captains' seats of an alliance: four, and more with each level of its charter, alliance technology 101.
#pragma once

#include "state/rules/alliance_ranks.h"

namespace qelt {

inline constexpr Id kCharter = 101;

// Reads the charter's row of `cfg_league_tech_levelup` for that level.
Long charterSeats(Long charterLevel);

}  // namespace qelt
