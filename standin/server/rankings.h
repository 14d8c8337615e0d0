// The lords of other kingdoms who stand in the rankings beside the players; nobody logs in as them, and they have
// no city here.
#pragma once

#include <optional>
#include <string_view>

#include "standin/server/request.h"

namespace qelt::server {

// Answers the details of such a lord, by uid or, for uid 0, by name; false when there is none.
bool describeOtherLord(Request& r, Id uid, std::string_view name);
// The alliance of such a lord, by name; none when there is no such lord.
std::optional<Id> otherLordsAlliance(Server& server, std::string_view name);

}  // namespace qelt::server
