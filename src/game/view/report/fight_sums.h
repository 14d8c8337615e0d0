// What the report screens work out from a fight record: each side's leader, the loot, and the troop totals.
#pragma once

#include <array>
#include <functional>

#include "message/fight_report.h"

namespace qelt {

// The soldier config's `type` of a kind; 10 to 19 are a city's defence works.
using SoldierTypeOf = std::function<int(Id soldier)>;

struct FightTotals {
    Count deployed = 0, dead = 0, wounded = 0;
    Count works = 0, worksLost = 0;  // of side B
};

struct FightLootSums {
    Id item = 0;
    Count itemCount = 0;
    Count stone = 0, wood = 0, iron = 0, food = 0, silver = 0;
    bool anyResource() const { return stone > 0 || wood > 0 || iron > 0 || food > 0 || silver > 0; }
};

// A side's headline participant, or none when the side has no rows.
const FightParticipant* headlineA(const FightReport& report);
const FightParticipant* headlineB(const FightReport& report);
// Side B is on the left when its headline is the viewer.
bool sideAOnLeft(const FightReport& report, Id viewer);
FightLootSums lootOf(const FightReport& report);
// Only the troops of participants who brought them count. Works are split off for side B alone.
FightTotals totalsOf(const FightReport& report, FightSideId side, const SoldierTypeOf& typeOf);
// Troop rows in the order of the soldiers' tiers; equal tiers keep their order.
void sortTroopsByStep(std::vector<FightTroops>& troops, const std::function<int(Id soldier)>& stepOf);

}  // namespace qelt
