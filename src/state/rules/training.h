// The jobs that make soldiers: training, healing, wall defences and siege vehicles. A job is named by its queue.
#pragma once

#include "engine/base/clock.h"
#include "state/rules/costs.h"

namespace qelt {

class NetTable;
struct Config;

// What these rules read of a player, the client's or the server's. Make one for each use: it only refers.
struct Forces {
    const Config& config;
    const NetTable& soliders;
    const NetTable& myWall;
    const NetTable& myTroops;
    const NetTable& myeffect;
};

// Whole percents.
struct StarBonuses {
    Long attack = 0, life = 0, speed = 0;

    friend bool operator==(const StarBonuses&, const StarBonuses&) = default;
};

// The queue that makes new ones of this kind.
QueueType makerOf(const SoldierRow& kind);
// Its column among the three lines of soldiers or of defences, from 0.
int lineOf(const SoldierRow& kind);
// Only the very level that the kind names unlocks it.
bool isUnlocked(const SoldierRow& kind, const NetTable& myTec);
StarBonuses starBonuses(const SoldierRow& kind, const NetTable& myeffect);

// What can be dismissed: those at home, or for healing the wounded.
Count countInCity(const Forces& forces, QueueType job, Id kind);
// The same, with those away on marches.
Count heldCount(const Forces& forces, QueueType job, Id kind);

// The most that one job makes.
Count batchCap(QueueType job, const NetTable& myeffect);
// Defences and siege vehicles have a limit for all their kinds together.
Count totalCap(QueueType job, const NetTable& myeffect);
Count totalOwned(const Forces& forces, QueueType job);
// The largest order. Negative when more are owned than the limit now allows.
Count largestOrder(const Forces& forces, QueueType job, Id kind);

// Food an hour, rounded up. The reduction is per mille.
Count foodUpkeep(const SoldierRow& kind, Count count, Long reduction);

Resources orderCost(QueueType job, const SoldierRow& kind, Count count, const NetTable& myeffect);
Seconds orderSeconds(QueueType job, const SoldierRow& kind, Count count, const NetTable& myeffect);
// The gold that pays for the time and for what is missing.
Count orderNowPrice(QueueType job, Seconds time, const Resources& missing);

}  // namespace qelt
