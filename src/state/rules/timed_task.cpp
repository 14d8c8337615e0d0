/*
 * Judges a timed task in two steps: `isReached` compares the count that fits the kind with the
 * target, and its answer goes into `claimOf`, which picks what the press does.
 */
#include "state/rules/timed_task.h"

namespace qelt::timed_task {

std::optional<int> resourceGift(int triggertype) {
    switch (triggertype) {
        case 2: return 3;
        case 4: return 5;
        case 5: return 6;
        default: return std::nullopt;
    }
}

std::optional<bool> isReached(int triggertype, Long held, Long progress, Long target) {
    if (triggertype >= kFirstProgressKind) return progress >= target;
    if (resourceGift(triggertype)) return held >= target;
    return std::nullopt;
}

Claim claimOf(int triggertype, std::optional<bool> reached, Seconds deadline, Seconds now) {
    // Returns before the deadline test, so the deadline passed for these kinds has no effect.
    if (triggertype >= kFirstProgressKind) return reached.value_or(false) ? Claim::Send : Claim::Close;
    if (deadline < now) return Claim::TimedOut;
    // Empty here means a kind below 7 without a resource.
    if (!reached) return Claim::Nothing;
    return *reached ? Claim::Send : Claim::Close;
}

}  // namespace qelt::timed_task
