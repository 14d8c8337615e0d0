// Things that stay above the running scene, whichever that is.
#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/base/subscription.h"

namespace qelt {

class Node;

// The node moves into each new scene, at that z, until the subscription ends. A scene change ends its actions.
Subscription keepAboveScenes(Ref<Node> node, int z);

// What stands above the game, such as the phone's own dialogs, hears the back key before the game does: the newest
// taker first, until one answers that it used the press. Each takes part until its subscription ends.
Subscription takeBackKeyFirst(std::function<bool()> taker);
// Whether a taker used this press; the director asks before it tells the game.
bool backKeyTakenFirst();

}  // namespace qelt
