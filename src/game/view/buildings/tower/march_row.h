// Draws a march that the watchtower sees into a "tower/marchRow".
#pragma once

#include "engine/base/clock.h"
#include "native/map_content.h"
#include "state/rules/watchtower.h"

namespace qelt {

class Widget;

// The kind of a march whose purpose the watchtower cannot tell.
inline constexpr MarchType kHiddenKind{};

bool isListedKind(MarchType kind);

// The icon, the bar's colour and the line that says where it comes from. A kind that is not listed changes nothing.
void showMarchKind(Widget& row, MarchType kind, int from);
void showMarcher(Widget& row, const Marcher& marcher);
void showMarchProgress(Widget& row, Seconds start, Seconds arrival);

}  // namespace qelt
