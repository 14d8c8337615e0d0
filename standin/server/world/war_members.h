// A member of a rally or of a garrison as the war messages carry him: 39 fields.
#pragma once

#include "protocol/pushes.h"
#include "standin/server/world/campaign.h"

namespace qelt::server {

// Without a march: a player at home, with the soldiers given.
WarMemberRecord warMember(Player& owner, const Army& army, const March* march);

// Whether the rally that `leader` leads has a place left for one more march, and room in its cap for `soldiers`.
bool rallyHasRoom(Player& leader, Count soldiers);

}  // namespace qelt::server
