// The arithmetic of an alliance's perks: its research bars, the donation cool-down and the gold that clears it, the
// shop's prices and amounts, and the gift level's bar. Amounts are whole numbers, as the server counts them.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

// Donations stop while more than this much cool-down is left.
inline constexpr Seconds kDonationCoolDownLimit = 4 * 3600;
inline constexpr Count kShopMaxAmount = 99;

// How far a technology is towards its next level. A requirement of 0 or less counts as reached.
constexpr int researchPercent(Count exp, Count need) {
    if (need <= 0) return 100;
    return int(std::clamp<Count>(100 * exp / need, 0, 100));
}

// A bar of `part` out of `whole`, which shows empty when the whole is unknown: a buff's time left out of its length,
// the gift level's points out of their total.
constexpr int filledPercent(Count part, Count whole) {
    if (whole <= 0) return 0;
    return int(std::clamp<Count>(100 * part / whole, 0, 100));
}

constexpr bool donationBlocked(Seconds coolDownEnd, Seconds now) {
    return coolDownEnd - now > kDonationCoolDownLimit;
}

// The gold that clears the cool-down: 4800 a day, 220 an hour, 40 for ten minutes and 1 for each started 15 s of
// what is left after those.
constexpr Count coolDownResetGold(Seconds left) {
    if (left <= 0) return 0;
    constexpr Seconds kDay = 86'400, kHour = 3'600, kTenMinutes = 600, kQuarterMinute = 15;
    Count gold = left / kDay * 4'800;
    left %= kDay;
    gold += left / kHour * 220;
    left %= kHour;
    gold += left / kTenMinutes * 40;
    left %= kTenMinutes;
    return gold + (left + kQuarterMinute - 1) / kQuarterMinute;
}

// The shop's price of one item, less the charter's discount in thousandths, rounded up.
constexpr Count allianceShopPrice(Count cost, Long discount) {
    const Count scaled = cost * (1'000 - std::clamp<Long>(discount, 0, 1'000));
    return scaled <= 0 ? 0 : (scaled + 999) / 1'000;
}

// The most that one restock may bring: what the funds pay for, within the shop's limit; a free item is only limited.
constexpr Count restockMaximum(Count funds, Count price) {
    if (price <= 0) return kShopMaxAmount;
    return std::clamp<Count>(funds / price, 0, kShopMaxAmount);
}

}  // namespace qelt
