/*
 * Prices a span greedily from the largest unit down, which is why the table runs in descending
 * order; 3700 seconds cost 220 for the hour plus 7 for the 100 left.
 */
#include "state/rules/gold_price.h"

#include <algorithm>
#include <cmath>

#include "state/time_units.h"

namespace qelt {

Count getRealGoodp(Seconds span, double extra) {
    constexpr std::pair<Seconds, Count> kWholeUnits[] = {{kDay, 4800}, {kHour, 220}, {10 * kMinute, 40}};
    constexpr Seconds kSecondsPerGold = 15;

    Count gold = Count(std::ceil(extra));
    if (span <= 0) return gold;
    for (const auto& [unit, price] : kWholeUnits) {
        gold += span / unit * price;
        span %= unit;
    }
    return std::max<Count>(0, gold + (span + kSecondsPerGold - 1) / kSecondsPerGold);
}

}  // namespace qelt
