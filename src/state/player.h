// The server's clock and the facts about the player that every screen asks for.
// Before the data load they read 0, and writes are ignored.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/clock.h"
#include "native/net_table.h"
#include "state/enums.h"

namespace qelt {

struct Forces;

Seconds getServerTime();
Seconds getChatServerTime();
// Shifted so that the local formats show the server's time of day.
Seconds getServerTimeByGMT();

// `dd.gold()`, `dd.wood(500)` and their like are these two by name.
Count getResource(Resource resource);
void setResource(Resource resource, Count amount);

int getBuildLevel(Id building);  // the highest on any plot
int getTecLevel(Id technology);
Count getToolsCount(Id item);
bool getToolsByType(int type, Count atLeast);
// A count of 0 or less removes the item. Items that the config doesn't know are ignored.
void setToolCount(Id item, Count count);

// The remaining time that the player's VIP level finishes for free.
Seconds getRealFreeTick();

// The soldiers, defences and vehicles, held and in training, as the training rules read them.
Forces myForces();

// Values of this player on this device.
enum class UserValueType { UnreadChat = 2 };
void saveUserValue(UserValueType type, std::string_view key, std::optional<std::string_view> value);
// Columns `key` and `value`; unset when the query fails.
NetTable getUserTypeValues(UserValueType type);

}  // namespace qelt
