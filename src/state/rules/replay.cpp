/*
 * Computes the visible side of a replayed battle from counts alone, with no state between calls. A
 * block gets its number of figures, each loss step lowers its count, and the counts before and
 * after tell which figures drop. Fractions are compared by multiplying both sides, so integer
 * division cannot shift a threshold.
 */
#include "state/rules/replay.h"

namespace qelt::replay {
namespace {

constexpr Long kLightVehicle = 21;
constexpr int kFigures = 8;
constexpr Long kSmallLevel = 10, kMiddleLevel = 14;

constexpr Count ceilDiv(Count a, Count b) {
    // Rounds towards positive infinity for a positive `b`: 7 / 2 gives 4, -7 / 2 gives -3.
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

}  // namespace

int figureCount(Long sid, Count start, Count maxCount) {
    // Compared as start × 8 > maxCount × 4, so that no eighth is cut off.
    const bool half = start * kFigures > maxCount * 4, threeQuarters = start * kFigures > maxCount * 6;
    // With `maxCount` 10, a start of 5 gives 4 figures (40 is not above 40), 6 gives 6, and 8
    // gives 8 (64 > 60).
    if (sid < kLightVehicle) return threeQuarters ? 8 : half ? 6 : 4;
    if (sid == kLightVehicle) return half ? 3 : 2;
    return 1;
}

Count stepLoss(Count totalLoss, int k, int slot, bool siegeEngine) {
    Count divisor = 0;
    if (siegeEngine) {
        divisor = 100;
    } else if (slot <= 3) {
        divisor = 100;
    } else if (slot <= 6) {
        divisor = 500;
    } else if (slot <= 9) {
        divisor = 1000;
    }
    // Rounded up, so a small loss still takes at least one: 1000 * 2 on slot 5 takes 4, and 30 * 1
    // takes 1.
    return divisor == 0 ? 0 : ceilDiv(totalLoss * k, divisor);
}

std::vector<int> fallenFigures(Count allCount, Count before, Count after) {
    std::vector<int> fallen;
    if (allCount > 0) {
        for (int j = kFigures; j >= 2; --j) {
            // A figure stands for an eighth: it falls when the count passes (j - 1) / 8 of the whole.
            const auto above = [&](Count count) { return count * kFigures > (j - 1) * allCount; };
            // From 80 to 55 of 80, figures 8 and 7 fall; 6 stays, as 440 is still above 400.
            if (above(before) && !above(after)) fallen.push_back(j);
        }
    } else if (before > 0 && after <= 0) {
        for (int j = kFigures; j >= 2; --j) fallen.push_back(j);
    }
    if (before > 0 && after <= 0) fallen.push_back(1);
    return fallen;
}

Count easeShown(Count shown, Count current) {
    // A gap of 100 closes by 5, a gap of 1 by 1, so the value does arrive. Where `current` is
    // higher, `next` stays below it and the result jumps straight up to it.
    const Count next = shown - ceilDiv(shown - current, 20);
    return next < current ? current : next;
}

double barPercent(Count shown, Count start) {
    return start > 0 ? double(shown) * 100 / double(start) : 0;
}

std::vector<int> shownLoot(const std::array<Count, 5>& amounts, Long level) {
    std::vector<int> shown;
    for (int index = 1; index <= 5; ++index) {
        if (amounts[std::size_t(index - 1)] <= 0) continue;
        if (level <= kSmallLevel && (index == 1 || index == 3)) continue;
        if (level <= kMiddleLevel && index == 3) continue;
        shown.push_back(index);
    }
    return shown;
}

}  // namespace qelt::replay
