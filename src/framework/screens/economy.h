// The keys of the economy buildings' screens that stand outside the building menu.
#pragma once

#include "framework/screens/key.h"

namespace qelt {

namespace screen {
inline constexpr ScreenKey<> Alchemist{"Alchemist"};
inline constexpr ScreenKey<> AlchemistSkill{"AlchemistSkill"};
inline constexpr ScreenKey<> bankpop{"bankpop"};
inline constexpr ScreenKey<> cityUp{"cityUp"};  // the headquarters' level-up celebration
inline constexpr ScreenKey<> ExchangeItem{"ExchangeItem"};
inline constexpr ScreenKey<> TrainingRoom{"TrainingRoom"};
}  // namespace screen

}  // namespace qelt
