// Things that stay above the running scene, whichever that is.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/subscription.h"

namespace qelt {

class Node;

// The node moves into each new scene, at that z, until the subscription ends. A scene change ends its actions.
Subscription keepAboveScenes(Ref<Node> node, int z);

}  // namespace qelt
