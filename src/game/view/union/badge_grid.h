// The grid of the 60 alliance badges, in which one is chosen: the founding wizard and the alliance's options share it.
#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace qelt {

inline constexpr int kAllianceBadges = 60;

// Fills `grid` with clones of `model`, tagged by badge; a tap plays the choosing sound and hands over its badge.
void fillBadgeGrid(Widget& grid, const Widget& model, std::function<void(int)> chosen);
// The chosen badge in gold, the others covered.
void markChosenBadge(const Widget& grid, int chosen);

}  // namespace qelt
