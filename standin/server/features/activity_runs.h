// The runs of the ranked activities that the server holds today, in the order of the activity list.
#pragma once

#include "native/net_table.h"

namespace qelt::server {

class Player;

// Rows of `ActiveInfo`. A run's `realId` is its first day and its activity id.
NetTable activityRuns(Player& p);

}  // namespace qelt::server
