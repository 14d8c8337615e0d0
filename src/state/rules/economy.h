// The figures of the economy buildings' screens: bonuses in thousandths, a field's stock between two settlements,
// and how full a protected store is.
#pragma once

#include <algorithm>

#include "state/records.h"
#include "state/time_units.h"

namespace qelt {

// A bonus v raises x to x × (1000 + v) ÷ 1000, the fraction dropped.
constexpr Count withBonus(Count base, Long thousandths) {
    return base * (1000 + thousandths) / 1000;
}

// What the bonus alone adds.
constexpr Count bonusPart(Count base, Long thousandths) {
    return base * thousandths / 1000;
}

// The stock counted on from the last settlement. A settlement in the future shows as stored, even above the capacity.
constexpr Count fieldStock(Count stored, Seconds lastUpdate, Count perHour, Count capacity, Seconds now) {
    const Seconds passed = now - lastUpdate;
    if (passed <= 0) return stored;
    return std::min(capacity, stored + perHour * passed / kHour);
}

// Whole percent of the protected amount, at most 100. The division comes first, in doubles, so 29 of 100 is 28.
// Nothing protected counts as full.
inline int protectedPercent(Count stock, Count protectedAmount) {
    if (protectedAmount <= 0) return 100;
    const double percent = double(stock) / double(protectedAmount) * 100;
    return percent >= 100 ? 100 : std::max(0, int(percent));
}

}  // namespace qelt
