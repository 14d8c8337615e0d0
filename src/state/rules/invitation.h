// How far the invite points have come along the eight reward tiers, each an eighth of the bar.
#pragma once

#include <vector>

#include "native/numbers.h"

namespace qelt {

// In percent, from the points that each tier needs, in order. A tier that needs no points counts as reached.
double invitationProgress(const std::vector<Count>& steps, Count points);

}  // namespace qelt
