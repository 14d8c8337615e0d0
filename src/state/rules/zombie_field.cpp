/*
 * Picks a standing place for a zombie and moves the popup's two bars. The choice goes from the
 * tutorial's fixed spots to random draws in the kind's half, and then to sweeps in id order, so a
 * free position that is not reserved is always found. The bars advance one call at a time until
 * they report that they are finished.
 */
#include "state/rules/zombie_field.h"

#include <algorithm>
#include <cmath>

namespace qelt::zombie_field {
namespace {

constexpr int kTries = 50;

struct GuideSpot {
    Id zombie;
    int position;
};
constexpr GuideSpot kGuideSpots[]{{6, 8}, {7, 20}, {8, 2}};

}  // namespace

int choosePosition(const Positions& given, Long kind, Id zombie, bool tutorialFight, Random& random) {
    const int count = given.count();
    Positions positions = given;
    if (tutorialFight) {
        for (const GuideSpot spot : kGuideSpots) {
            if (spot.zombie == zombie && positions.isFree(spot.position)) return spot.position;
        }
        // The tutorial's frames stand on these spots, whichever zombie the field places first: another zombie there
        // would be the one framed, while the fight is the tutorial zombie's.
        for (const GuideSpot spot : kGuideSpots) {
            // Marks only the local copy. The check on `count` keeps a spot such as 20 from
            // indexing past the end of a smaller field.
            if (spot.position <= count) positions.taken[std::size_t(spot.position)] = true;
        }
    }
    const int half = count / 2;
    const bool second = walks(kind);
    // With 25 positions the first half is 1 to 12 and the second 13 to 25. With a single position
    // the first half is empty, and the draw is skipped.
    const int low = second ? half + 1 : 1, high = second ? count : half;
    if (low <= high) {
        for (int i = 0; i < kTries; ++i) {
            if (const int drawn = random.between(low, high); positions.isFree(drawn)) return drawn;
        }
        // The first half needs no sweep of its own, since the final one starts at 1 and passes
        // through it first.
        if (second) {
            for (int id = low; id <= high; ++id) {
                if (positions.isFree(id)) return id;
            }
        }
    }
    for (int id = 1; id <= count; ++id) {
        if (positions.isFree(id)) return id;
    }
    return 0;
}

bool FallingBar::fall() {
    // A step of 0 or less would never bring the value down to the end, so the bar jumps there at
    // once.
    if (stopped() || step <= 0) {
        value = end;
        return false;
    }
    // Rounding down makes the bar lose at least 1 a frame: from 100 with a step of 2.5 it shows
    // 97, then 94.
    value = std::max(end, Long(std::floor(double(value) - step)));
    return !stopped();
}

void ExpBar::step() {
    if (done()) return;
    const Long a = std::min<Long>(3, left);
    // With a need of 100, a value of 98 plus 3 wraps to 1.
    value = value + a < need ? value + a : value + a - need;
    left -= a;
}

}  // namespace qelt::zombie_field
