// The player's own commands: the name and the rankings, what the player buys, the daily rewards and the alchemist.
// They lie in personal/, by topic; include the one you need.
#pragma once

namespace qelt {

void user_addEventListener();

}  // namespace qelt
