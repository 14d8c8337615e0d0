/*
 * Works out the alchemist's skill, bar and gift figures, with guards against dividing by zero.
 */
#include "state/rules/alchemist.h"

#include <cmath>

namespace qelt {

Long skillStrength(Long level, double coefficient) {
    return Long(std::ceil(double(level) / 10 * coefficient));
}

double fillPercent(Long amount, Long whole) {
    if (whole <= 0) return 100;  // nothing to fill is full
    return std::clamp(100.0 * double(amount) / double(whole), 0.0, 100.0);
}

Count giftCountAt(double percent, Count held) {
    if (held <= 0) return 0;
    return std::clamp<Count>(Count(std::ceil(percent / 100 * double(held))), 0, held);
}

int giftPercentOf(Count count, Count held) {
    if (held <= 0) return 0;
    // Adding `held - 1` rounds the division up: 1 of 7 gives 106 / 7, so 15 percent.
    return int(std::clamp<Count>((count * 100 + held - 1) / held, 0, 100));
}

}  // namespace qelt
