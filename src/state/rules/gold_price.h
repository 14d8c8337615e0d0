// What gold buys: time and missing resources.
#pragma once

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

// The amount of each resource that one gold buys.
inline constexpr Count stone_lv = 225;
inline constexpr Count wood_lv = 450;
inline constexpr Count iron_lv = 135;
inline constexpr Count food_lv = 450;
inline constexpr Count silver_lv = 60;

// The gold that finishes `span` at once, plus `extra` rounded up. Larger units are cheaper, so the price drops at
// each whole hour and day.
Count getRealGoodp(Seconds span, double extra = 0);

}  // namespace qelt
