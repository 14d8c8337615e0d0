// Spans of time, in seconds.
#pragma once

#include "engine/base/clock.h"

namespace qelt {

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

}  // namespace qelt
