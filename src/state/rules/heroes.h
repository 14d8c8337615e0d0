// What the war college works out about a hero: its health as it recovers, its bars and what reviving it costs.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

// What the war college asks of a level that the hero's star has no row for.
inline constexpr Count kNoNextLevel = 999'999'999;

struct HeroHealth {
    Count most = 0;     // PVEHpMax
    Count now = 0;      // PVEHpNow, at `since`
    Seconds since = 0;  // PVEHpTime
};

// A hero gets back one hundredth of its health every five minutes, rounded up, and never more than all of it.
constexpr Count heroHealthAt(const HeroHealth& health, Seconds now) {
    constexpr Long kSecondsForAll = 30'000;
    const Long elapsed = std::max<Long>(now - health.since, 0);
    const Long regained = (elapsed * health.most + kSecondsForAll - 1) / kSecondsForAll;
    return std::min(health.most, health.now + std::max<Long>(regained, 0));
}

// The moments at which the health has gone up by another hundredth.
constexpr bool isHealthStep(const HeroHealth& health, Seconds now) {
    constexpr Seconds kStep = 300;
    return (now - health.since) % kStep == 0;
}

// Rounded up; 0 of nothing.
constexpr int percentOf(Count part, Count whole) {
    if (whole <= 0) return 0;
    return int(std::clamp<Long>((100 * part + whole - 1) / whole, 0, 100));
}

// Reviving costs so much for each of the hero's levels.
constexpr Count rebirthCost(int level) {
    constexpr Count kPerLevel = 15'000;
    return Count(level) * kPerLevel;
}

}  // namespace qelt
