/*
 * Tells taps from scrolls for widgets in a list, and wraps an action so that it runs only on a
 * tap.
 */
#include "game/kit/list_tap.h"

#include <cmath>

namespace qelt {

bool isListTap(const Widget& sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) return true;
    if (phase != TouchPhase::Cancelled) return false;
    const Vec2 travel = sender.touch().travel();
    // Travel of (9, 9) still counts, (11, 0) doesn't.
    return std::abs(travel.x) <= kListTapSlop && std::abs(travel.y) <= kListTapSlop;
}

Widget::TouchHandler listTap(std::function<void(Widget& sender)> act) {
    return [act = std::move(act)](Widget& sender, TouchPhase phase) {
        if (isListTap(sender, phase)) act(sender);
    };
}

}  // namespace qelt
