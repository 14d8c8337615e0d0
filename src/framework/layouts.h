// Layout files as the framework uses them: read on demand, or ahead of time during the login.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/subscription.h"

namespace qelt {

class Widget;

// A new widget tree. Null, and a diagnostic, when there is no such layout; a malformed one throws.
Ref<Widget> loadUi(std::string_view layout);

std::string sheetPath(std::string_view sheet);

// Parses them on a thread of their own where background loads are threaded, as in the game, and otherwise a few on
// every frame, and raises the core event "json_async" on the main thread for each, good or bad, in their order.
Subscription preloadLayouts(std::vector<std::string> layouts);

}  // namespace qelt
