// The arithmetic of a battle replay: how many figures a block shows, how fast its count falls, which figures fall
// with it, how the health bars ease, and which loot a player of a given level is shown. The replay decides no
// outcome; every count comes from the fight report.
#pragma once

#include <array>
#include <vector>

#include "native/numbers.h"

namespace qelt::replay {

// Soldier ids on the field.
constexpr bool isTroop(Long sid) {
    return (sid >= 1 && sid <= 6) || (sid >= 11 && sid <= 16) || (sid >= 21 && sid <= 26);
}
constexpr bool isSiegeEngine(Long sid) {
    return sid >= 201 && sid <= 203;
}
constexpr bool isDefence(Long sid) {
    return sid == 100 || sid == 101 || sid == 111 || sid == 121;
}
constexpr bool isVehicle(Long sid) {
    return sid >= 21;
}

// The count a kind ends with: what it started with less what it lost, held within 0 and the start, so that a
// report that lost more than it had still ends.
constexpr Count finalCount(Count power, Count lost) {
    const Count end = power - lost;
    return end < 0 ? 0 : end > power ? power : end;
}

// Figures of a troop block: 4, 6 or 8 for soldiers, two or three for id 21, one for the heavier vehicles.
int figureCount(Long sid, Count start, Count maxCount);

// One loss step of a block on `slot` (1 to 9), `k` being the draw from 1 to 3.
Count stepLoss(Count totalLoss, int k, int slot, bool siegeEngine);

// The figures (2 to 8, and 1 at zero) that fall as a block's count passes from `before` to `after`; `allCount` is
// its count when it was made, 0 for a siege engine, whose figures all fall at zero.
std::vector<int> fallenFigures(Count allCount, Count before, Count after);

// The shown health after one frame: a twentieth of the gap, rounded up, never below the current total.
Count easeShown(Count shown, Count current);
// The bar's percent, 0 for a side that started with nothing.
double barPercent(Count shown, Count start);

// Loot indexes (1 oil, 2 wood, 3 steel, 4 food, 5 silver) shown to a player of that level: those above 0, without
// oil and steel up to level 10 and without steel up to level 14.
std::vector<int> shownLoot(const std::array<Count, 5>& amounts, Long level);

}  // namespace qelt::replay
