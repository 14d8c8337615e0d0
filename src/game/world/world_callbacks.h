// What the world map does about replies and pushes that are not about its own content: menus, tips and sounds.
#pragma once

#include "engine/base/subscription.h"

namespace qelt {

class WorldDataHost;

void listenToReplies(WorldDataHost& host, Scope& listeners);

}  // namespace qelt
