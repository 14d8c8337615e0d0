// What the client forgets when the player is no longer in an alliance. Joining one needs nothing of the kind.
#pragma once

namespace qelt {

// Does nothing until the caller has set the player's alliance id to 0.
void leaveUnion();

}  // namespace qelt
