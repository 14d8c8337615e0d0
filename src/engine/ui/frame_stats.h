// The frame rate in a corner of the screen, for test builds.
#pragma once

#include "engine/base/subscription.h"

namespace qelt {

// Shown until the subscription ends.
Subscription showFrameStats();

}  // namespace qelt
