// The one place that answers for a screen or a scene that the game doesn't have yet.
#pragma once

#include <string_view>

namespace qelt {

// Shows a toast, when there is a HUD. `what` goes to the debug log only.
void notYetAvailable(std::string_view what);

}  // namespace qelt
