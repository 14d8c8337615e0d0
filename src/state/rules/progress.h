// How far a job or a march has come.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"

namespace qelt {

// Rounded down, from 0 to 100. What takes no time is complete.
constexpr int percentElapsed(Seconds start, Seconds end, Seconds now) {
    if (end <= start) return 100;
    return int((std::clamp(now, start, end) - start) * 100 / (end - start));
}

}  // namespace qelt
