/*
 * Finds the first tier not yet passed and adds the share of the way into it.
 */
#include "state/rules/invitation.h"

#include <algorithm>

namespace qelt {

double invitationProgress(const std::vector<Count>& steps, Count points) {
    constexpr double kShare = 12.5, kWhole = 100;
    if (steps.empty() || points >= steps.back()) return kWhole;
    Count previous = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k] < points) {
            previous = steps[k];
            continue;
        }
        const Count span = steps[k] - previous;
        const double within = span > 0 ? double(points - previous) / double(span) : 1;
        // With tiers at 10 and 30, 20 points are halfway through the second: 12.5 + 6.25 = 18.75.
        return std::min(kWhole, kShare * double(k) + kShare * within);
    }
    return kWhole;
}

}  // namespace qelt
