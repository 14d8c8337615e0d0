// For tools that follow where the texts on the screen came from.
#pragma once

#include <functional>

#include "engine/base/subscription.h"

namespace qelt {

class Label;

// Is told of each new text of a label, until the subscription ends.
Subscription watchLabelTexts(std::function<void(const Label&)> watcher);

}  // namespace qelt
