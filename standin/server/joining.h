// The invitations to players and their applications that wait for an alliance's answer.
#pragma once

#include "standin/server/player.h"

namespace qelt::server {

// True when the alliance takes no one at once: the application is kept until it is withdrawn.
bool applicationWaits(Player& player, Id alliance);
bool withdrawApplication(Player& player, Id alliance);
// Forgets the player's invitations and applications.
void joinedAlliance(Player& player);
Long joinRequests(Player& player, bool invitations);

}  // namespace qelt::server
