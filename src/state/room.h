// Cross-server rooms: a smaller world that the player visits during an event.
#pragma once

#include "native/numbers.h"

namespace qelt {

// Sets `dd.KSRoom`, and the world's size and strongholds with it. 0 or less is the player's own server.
void setRoom(Long room);

}  // namespace qelt
