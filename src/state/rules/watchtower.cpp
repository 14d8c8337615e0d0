/*
 * Turns a watchtower's level into a gauge reading, and the raw texts of a march message into a
 * leader whose hidden parts are absent.
 */
#include "state/rules/watchtower.h"

#include <algorithm>

namespace qelt {

int watchtowerPercent(int level, int maxLevel) {
    constexpr int kLastSmallStep = 11;
    if (level <= kLastSmallStep) return 5 * level;
    // Level 12 gives 60 and level 16 reaches 100, where the cap holds.
    return level <= maxLevel ? std::min(50 + 10 * (level - kLastSmallStep), 100) : 0;
}

Marcher marcherOf(Long portrait, const std::string& allyFlag, const std::string& loginName) {
    Marcher marcher{portrait};
    if (!loginName.empty() || portrait < 0) marcher.loginName = loginName;
    if (!allyFlag.empty() || marcher.loginName) marcher.allyFlag = allyFlag;
    return marcher;
}

}  // namespace qelt
