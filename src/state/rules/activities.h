// The rules of the activities: the level targets, whose four goals each own a quarter of the bar, and the rebate.
#pragma once

#include <array>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

struct LevelActivity {
    struct Goal {
        Count player = 0;  // how many have reached it
        Count Max = 0;     // and how many may
    };

    Seconds startTime = 0, endTime = 0;
    Count point = 0;
    std::array<Goal, 4> goals{};
};

// From 0 to 100. The targets rise; a step is only divided by once the value has passed its start.
constexpr double levelTargetPercent(Count point, const std::array<Count, 4>& targets) {
    Count below = 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (point < targets[k]) return double(point - below) * 25 / double(targets[k] - below) + 25.0 * double(k);
        below = targets[k];
    }
    return 100;
}

// Activities 91 to 99 give no medals, so on this server they have no medal ranking and no history.
constexpr bool isMedalFreeActivity(Id id) {
    return id >= 91 && id <= 99;
}
// The room's two contests have their own pictures and only the tabs of points and of the ranking.
constexpr bool hasShortTabBar(Id id) {
    return id == 35 || id == 126;
}

// From 0 to 100: each of a ranked activity's three stages owns a third of the bar, and the figure is not rounded.
constexpr double stagePercent(Count point, const std::array<Count, 3>& targets) {
    constexpr double kThird = 33.33;
    Count below = 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (point < targets[k]) {
            const double into = double(point - below) * kThird / double(targets[k] - below);
            return k == 0 ? into : (k == 1 ? kThird : 66.66) + into;
        }
        below = targets[k];
    }
    return 100;
}

// The items that the letter game shows for a letter not yet held: 10000 above the letters. Nobody holds them.
inline constexpr Id kMissingLetterOffset = 10000;
constexpr bool isMissingLetter(Id item) {
    return item >= 1110 + kMissingLetterOffset && item <= 1120 + kMissingLetterOffset;  // the letters, A to Y
}

// The rebate on that much gold at a rate in parts per thousand, rounded down.
constexpr Count goldRebate(Count spent, Count perThousand) {
    return spent * perThousand / 1000;
}

}  // namespace qelt
