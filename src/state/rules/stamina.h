// The player's action points, which come back with time.
#pragma once

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

inline constexpr Id kStaminaRecoveryEffect = 552;

struct Stamina {
    Count points = 0;  // at `since`; items can raise it above `most`
    Count most = 0;
    Seconds since = 0;
};

// `boost` is the recovery effect, in thousandths.
constexpr Count staminaAt(const Stamina& stamina, Long boost, Seconds now) {
    constexpr Seconds kSecondsPerPoint = 360;
    constexpr Long kWhole = 1000;
    if (stamina.points >= stamina.most || now <= stamina.since) return stamina.points;
    const Count points = stamina.points + (now - stamina.since) * (kWhole + boost) / (kSecondsPerPoint * kWhole);
    return points < stamina.most ? points : stamina.most;
}

}  // namespace qelt
