// The keys of the shop, lottery and equipment screens.
#pragma once

#include "framework/screens/key.h"

namespace qelt {

enum class Wheel { Normal, Holiday };

namespace screen {
inline constexpr ScreenKey<> club{"club"};
inline constexpr ScreenKey<> lottery{"lottery"};
inline constexpr ScreenKey<Wheel> lotterypaid{"lotterypaid"};
inline constexpr ScreenKey<int> propShop{"propShop"};             // the HUD passes 1
inline constexpr ScreenKey<std::int64_t> crystalUp{"crystalUp"};  // by crystal
inline constexpr ScreenKey<> equipcompose{"equipcompose"};
inline constexpr ScreenKey<> equipforge{"equipforge"};
inline constexpr ScreenKey<int> equipgem{"equipgem"};    // by row of `myArms`; 0 for none
inline constexpr ScreenKey<int> equipmake{"equipmake"};  // by equipment id
inline constexpr ScreenKey<> warehouse{"warehouse"};
}  // namespace screen

}  // namespace qelt
