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
// Whether the player has applied to the alliance, or has been invited by it.
bool hasJoinRequest(Player& player, Id alliance, bool invitation);
// What one alliance holds of another: 0 neutral, 3 friends, 4 enemies. None for the player without an alliance.
Long& allianceRelation(Server& server, Id from, Id to);
Long relationOf(Server& server, Id from, Id to);

}  // namespace qelt::server
