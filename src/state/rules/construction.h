// What a building's level requires, costs and takes, and what gold makes of it. The tables are the player's own.
//
//     const Seconds time = constructionTime(level, dd.myeffect);
//     const Count gold = finishNowPrice(shortfallPrice(dd, level, dd.mycity, dd.mytools), time, getRealFreeTick());
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "state/rules/costs.h"

namespace qelt {

class NetTable;
class TableRow;
struct BuildingLevelRow;
struct Config;

inline constexpr Id kDemolitionItem = 1009;
inline constexpr Id kConstructionSpeedEffect = 41;  // per mille
inline constexpr int kEveryResearch = -1;           // as the `tec` of a level

Resources storedIn(const NetTable& mycity);
// The gold that buys the resources and items of the level that the player lacks.
Count shortfallPrice(const Config& config, const BuildingLevelRow& level, const NetTable& mycity,
                     const NetTable& mytools);

bool hasRequiredBuildings(const BuildingLevelRow& level, const NetTable& mybuilds);
bool hasRequiredResearch(const Config& config, const BuildingLevelRow& level, const NetTable& myTec);

Seconds constructionTime(const BuildingLevelRow& level, const NetTable& myeffect);
// `level` is the one that stands. Only a running boost shortens it, no other effect.
Seconds demolitionTime(const BuildingLevelRow& level, const NetTable& myplus);
// Of an order that is finished at once. `freeTime` is what the VIP level finishes for free.
Count finishNowPrice(Count shortfallPrice, Seconds time, Seconds freeTime);

// The row of the building or demolition that runs on the plot, if there is one.
TableRow constructionOn(NetTable& mylists, Long pos);
// The builder who would take a new job: the second one works only during the VIP period.
std::optional<QueueType> freeBuilder(const NetTable& mylists);

constexpr bool isConstruction(Long type) {
    return type == queue::Build || type == queue::SecondBuild;
}
// These are the queues that allies can help, too.
constexpr bool canFinishFree(Long type) {
    return isConstruction(type) || type == queue::Research;
}
// Their rows stay, with `param3` 1, until the player takes what they made.
constexpr bool waitsToBeCollected(Long type) {
    return type == queue::Training || type == queue::Siege || type == queue::Wall;
}

// Of a running job.
Count finishPrice(Long type, Seconds left, Seconds freeTime);
// Whether items of that `showtype` shorten jobs of that type.
bool speedsUp(int showtype, Long type);

}  // namespace qelt
