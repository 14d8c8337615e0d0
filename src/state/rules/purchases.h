// The figures of the purchase screens: prices, coupons, the top-up tiers and the VIP bar.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "native/numbers.h"

namespace qelt {

// A price in cents in currency units, with at most two decimals and no trailing zeros: 499 "4.99", 500 "5", 990 "9.9".
std::string centsText(Long cents);
inline std::string priceText(std::string_view sign, Long cents) {
    return std::string(sign) + centsText(cents);
}

// The mall's coupons that a price in gold allows: three tenths of it, at ten gold a coupon, no more than are held.
constexpr Count usableCoupons(Count price, Count held) {
    const Count allowed = price * 3 / 100;
    return std::max<Count>(0, std::min(allowed, held));
}

// How far the cumulative event's bar stands, in percent: each tier takes a tenth. A tier of 0 counts as reached.
int tierProgress(Count have, std::span<const Count> tiers);

// How far the VIP bar stands, in percent: each of the twelve levels takes a twelfth. Two levels with the same points
// count the step as made.
double vipProgress(int level, Count points, Count levelPoints, Count nextPoints, int highest = 12);

// An effect's amount as the VIP screen shows it: the configured value over the effect's own unit, in the shortest
// decimal form. A unit of 0 shows the value as it is.
std::string effectAmountText(Long value, Long unit);

}  // namespace qelt
