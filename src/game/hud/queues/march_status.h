// How the queue panel shows one of the player's marches, a row of `myTroops`, and where a tap on it leads.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "native/net_table.h"

namespace qelt {

// What is absent is not shown.
struct MarchClock {
    std::optional<Seconds> time = std::nullopt;
    std::optional<int> percent = std::nullopt;
};

std::string marchTitle(ConstTableRow march);
// Empty for a kind of march that has none.
std::string marchPicture(ConstTableRow march);
// On its own row, and on the tab that sums the marches up.
MarchClock marchRowClock(ConstTableRow march, Seconds now);
MarchClock marchTabClock(ConstTableRow march, Seconds now);

// Shows the march on the world map, going there first from the city; a rally that still gathers, in its building.
void onTroop(Id troop);

}  // namespace qelt
