// The alchemist's figures: her favour as it fades, the state of a divination, what a donation's shortfall costs, and
// the numbers of her skills and of the gift dialog. The server shares them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/clock.h"
#include "native/numbers.h"
#include "state/rules/gold_price.h"

namespace qelt {

inline constexpr Seconds kFavourPointLasts = 1000;  // favour falls a point for each
inline constexpr Long kFavourScale = 1000;          // what the favour bar shows it out of
inline constexpr Count kMissingCrystalPrice = 100;  // gold for each breakthrough item lacking

// The favour now: what it was at `since`, less a point for each full 1000 s, never below 0.
constexpr Long alchemistFavour(Long love, Seconds since, Seconds now) {
    const Seconds passed = now - since;
    const Long lost =
        passed >= 0 ? passed / kFavourPointLasts : -((-passed + kFavourPointLasts - 1) / kFavourPointLasts);
    return std::max<Long>(0, love - lost);
}

enum class Divination { Idle, Running, Waiting };

// `end` is 0 while none runs; one that has ended waits to be claimed.
constexpr Divination divinationState(Seconds end, Seconds now) {
    if (end == 0) return Divination::Idle;
    return end >= now ? Divination::Running : Divination::Waiting;
}

// The gold that makes up a steel donation's shortfall, rounded up; 0 when the steel is there.
constexpr Count donationShortfallGold(Count amount, Count iron) {
    const Count missing = amount - iron;
    return missing > 0 ? (missing + iron_lv - 1) / iron_lv : 0;
}

// The gold for the breakthrough items that the player lacks.
constexpr Count breakthroughGold(Count needed, Count held) {
    return needed > held ? (needed - held) * kMissingCrystalPrice : 0;
}

// The number in a skill's tip: level ÷ 10 × its coefficient, rounded up.
Long skillStrength(Long level, double coefficient);

// An effect's raw amount as the player reads it: divided by the effect's divisor, or as it is where that is 0.
constexpr double shownEffectAmount(Long amount, Long divisor) {
    return divisor != 0 ? double(amount) / double(divisor) : double(amount);
}

// The percent of a bar, at most 100; full when there is nothing to fill.
double fillPercent(Long amount, Long whole);

// The gift dialog's count for a slider at `percent`, rounded up, so that any percent above 0 gives at least 1.
Count giftCountAt(double percent, Count held);
// And where the slider then stands: the whole percent that the count fills, rounded up.
int giftPercentOf(Count count, Count held);

}  // namespace qelt
