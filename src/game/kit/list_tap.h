// The tap of a row or button inside a scrolling list: a touch that ends on it, or one that the list took over for a
// scroll while the finger moved no more than 10 points along either axis.
#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace qelt {

inline constexpr float kListTapSlop = 10;

bool isListTap(const Widget& sender, TouchPhase phase);
Widget::TouchHandler listTap(std::function<void(Widget& sender)> act);

}  // namespace qelt
