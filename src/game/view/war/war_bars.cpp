#include "game/view/war/war_bars.h"

#include <algorithm>

#include "state/formats.h"
#include "state/rules/progress.h"

namespace qelt {

WarBar warBar(Long status, Seconds start, Seconds end, Seconds now) {
    constexpr Long kWaiting = 2;
    if (status == kWaiting) return {};
    return warBar(start, end, now);
}

WarBar warBar(Seconds start, Seconds end, Seconds now) {
    return {percentElapsed(start, end, now), getLeftTime(std::max<Seconds>(0, end - now))};
}

}  // namespace qelt
