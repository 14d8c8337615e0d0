// The names of config rows by key, in the player's language, for screens that show many of them: the mailbox's
// notices and the reports of fights.
#pragma once

#include <map>
#include <string>

#include "native/numbers.h"

namespace qelt {

// The names of the enemies and of the level events by key: their own texts where the game has no language yet, else
// by text id. Nothing for a table that this game doesn't have, such as the level activities of events not built.
std::map<Long, std::string> enemyNames();
std::map<Long, std::string> levelEventNames();

}  // namespace qelt
