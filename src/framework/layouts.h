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

// Parses a few on every frame, and raises the core event "json_async" for each, good or bad.
Subscription preloadLayouts(std::vector<std::string> layouts);

}  // namespace qelt
