/*
 * Turns raw amounts into the texts and bar positions of the purchase screens. Both text functions
 * format with fixed decimals and then share one trimming step; the two progress functions are
 * plain arithmetic on their arguments.
 */
#include "state/rules/purchases.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace qelt {
namespace {

constexpr int kTierShare = 10;

// "2.50" to "2.5", "5.00" to "5".
std::string withoutTrailingZeros(std::string text) {
    // Without a point the zeros belong to the number itself, and "500" would shrink to "5".
    if (text.find('.') == text.npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string centsText(Long cents) {
    // The division drops the sign of amounts under one unit, so the next line puts it back: -50
    // gives whole 0 and part 50, then "-0.5".
    const Long whole = cents / 100, part = std::abs(cents % 100);
    return withoutTrailingZeros(fmt::format("{}{}.{:02}", cents < 0 && whole == 0 ? "-" : "", whole, part));
}

int tierProgress(Count have, std::span<const Count> tiers) {
    if (tiers.empty() || have >= tiers.back()) return 100;
    Count below = 0;
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        const Count tier = tiers[k];
        if (tier < have) {
            below = tier;
            continue;
        }
        // Relies on ascending tiers. With tiers 100 and 300, 150 stands in the second: 10 for the
        // first, 10 * 50 / 200 = 2 for this one, so 12.
        const Count step = tier - below;
        const Count done = step > 0 ? kTierShare * (have - below) / step : kTierShare;
        return int(std::min<Count>(100, kTierShare * Count(k) + done));
    }
    return 100;
}

double vipProgress(int level, Count points, Count levelPoints, Count nextPoints, int highest) {
    if (level >= highest) return 99;
    const Count step = nextPoints - levelPoints;
    const double made = step > 0 ? double(points - levelPoints) / double(step) : 1.0;
    return std::clamp(100.0 * (double(level) + std::clamp(made, 0.0, 1.0)) / double(highest), 0.0, 100.0);
}

std::string effectAmountText(Long value, Long unit) {
    if (unit == 0) return std::to_string(value);
    return withoutTrailingZeros(fmt::format("{:.4f}", double(value) / double(unit)));
}

}  // namespace qelt
