// The proficiency of a soldier line. Its level only rises; each promotion sets the level that is shown back by 50.
#pragma once

#include <algorithm>
#include <array>

#include "native/numbers.h"

namespace qelt {

inline constexpr int kProficiencyLines = 4;
inline constexpr std::array<Long, 3> kPromotionLevels{130, 180, 230};

constexpr Long proficiencyRank(Long level) {
    return std::lower_bound(kPromotionLevels.begin(), kPromotionLevels.end(), level) - kPromotionLevels.begin();
}

constexpr Long shownProficiency(Long level) {
    constexpr Long kLevelsPerRank = 50;
    return level - kLevelsPerRank * proficiencyRank(level);
}

constexpr bool canPromote(Long level, Count point, Count needpoint) {
    return std::binary_search(kPromotionLevels.begin(), kPromotionLevels.end(), level) && point >= needpoint;
}

}  // namespace qelt
