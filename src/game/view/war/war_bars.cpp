/*
 * Turns a state's start and end into the percentage and end time that a rally's bar shows, and
 * puts that end time on a count-down label.
 */
#include "game/view/war/war_bars.h"

#include "game/kit/countdown.h"
#include "state/rules/progress.h"

namespace qelt {

WarBar warBar(Long status, Seconds start, Seconds end, Seconds now) {
    constexpr Long kWaiting = 2;
    // Neither time is read here: the struct's defaults stand, full and without an end.
    if (status == kWaiting) return {};
    return warBar(start, end, now);
}

WarBar warBar(Seconds start, Seconds end, Seconds now) {
    return {percentElapsed(start, end, now), end};
}

void showLeft(Countdown& label, const WarBar& bar) {
    label.setFormat(zeroWhenDone);
    if (bar.end) return label.showUntil(*bar.end);
    label.setText(zeroWhenDone(0));
}

}  // namespace qelt
