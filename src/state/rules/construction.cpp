/*
 * Decides whether a building can be raised, how long that takes and what it costs in gold to skip
 * the wait. The checks and prices compare a level's config row with the player's tables, which are
 * passed in rather than read from `dd`. Construction and demolition share one time formula, and
 * finishing at once adds the price of the time to that of the missing goods.
 */
#include "state/rules/construction.h"

#include "native/net_table.h"
#include "state/config/city_rows.h"
#include "state/config/config.h"
#include "state/config/item_rows.h"
#include "state/rules/effects.h"
#include "state/rules/gold_price.h"

namespace qelt {
namespace {

constexpr Long kWhole = 1000;
constexpr Long kDemolitionShare = 600;

enum SpeedUpKind { General = 7, Building = 32, Research = 33, Training = 34, Healing = 35 };

// That share of the time, at the speed which the table's effect gives, rounded up.
Seconds atSpeed(Seconds time, Long share, const NetTable& effects) {
    // The effect is in thousandths on top of 1000. The floor of 1 keeps the divisor positive at an
    // effect of -1000 or less.
    const Long speed = std::max<Long>(kWhole + effectOf(effects, kConstructionSpeedEffect), 1);
    // With an effect of 500, 100 s at the full share become 101499 / 1500, so 67 s.
    return (time * share + speed - 1) / speed;
}

bool hasBuilding(const NetTable& mybuilds, int bid, int level) {
    // An id of 0 marks an unused requirement, which counts as met.
    if (bid <= 0) return true;
    for (const auto built : mybuilds) {
        if (built["bid"] == bid && built["level"] >= level) return true;
    }
    return false;
}

}  // namespace

Resources storedIn(const NetTable& mycity) {
    return {mycity["stone"], mycity["wood"], mycity["iron"], mycity["food"], mycity["silver"]};
}

Count shortfallPrice(const Config& config, const BuildingLevelRow& level, const NetTable& mycity,
                     const NetTable& mytools) {
    const Count gold = goldPrice(shortfall(buildingCost(level), storedIn(mycity)));
    // This goes negative when more than enough are held, so only a positive number is priced
    // below.
    const Count items = level.tid > 0 ? level.tcount - mytools.findRow("tid", level.tid)["count"] : 0;
    return items > 0 ? gold + items * config.cfgProp[level.tid].value : gold;
}

bool hasRequiredBuildings(const BuildingLevelRow& level, const NetTable& mybuilds) {
    return hasBuilding(mybuilds, level.bid1, level.level1) && hasBuilding(mybuilds, level.bid2, level.level2);
}

bool hasRequiredResearch(const Config& config, const BuildingLevelRow& level, const NetTable& myTec) {
    if (level.tec == 0) return true;
    if (level.tec != kEveryResearch) {
        const auto known = myTec.findRow("tec_id", level.tec);
        // A technology without a row fails, whatever level is asked.
        return known && known["lv"] >= level.teclevel;
    }
    // Neither one-level topics nor those never begun are compared.
    for (const auto known : myTec) {
        const TecRow* topic = config.cfgTec.find(known["tec_id"]);
        if (topic && topic->lv_limit > 1 && known["lv"] < level.teclevel) return false;
    }
    return true;
}

Seconds constructionTime(const BuildingLevelRow& level, const NetTable& myeffect) {
    return atSpeed(level.time, kWhole, myeffect);
}

Seconds demolitionTime(const BuildingLevelRow& level, const NetTable& myplus) {
    return atSpeed(level.time, kDemolitionShare, myplus);
}

Count finishNowPrice(Count shortfallPrice, Seconds time, Seconds freeTime) {
    return shortfallPrice + finishPrice(queue::Build, time, freeTime);
}

TableRow constructionOn(NetTable& mylists, Long pos) {
    for (const auto job : mylists) {
        if (isConstruction(job["type"]) && job["param1"] == pos) return job;
    }
    return {};
}

std::optional<QueueType> freeBuilder(const NetTable& mylists) {
    const auto runs = [&](QueueType type) { return bool(mylists.findRow("type", type)); };
    if (!runs(queue::Build)) return queue::Build;
    // The second queue opens only while a Vip job is listed, and is offered only once the first is
    // taken.
    if (runs(queue::Vip) && !runs(queue::SecondBuild)) return queue::SecondBuild;
    return std::nullopt;
}

Count finishPrice(Long type, Seconds left, Seconds freeTime) {
    // The free time comes off before pricing, and only for the types that may use it.
    return getRealGoodp(canFinishFree(type) ? left - freeTime : left);
}

bool speedsUp(int showtype, Long type) {
    switch (showtype) {
        case General: return true;
        case Building: return isConstruction(type);
        case Research: return type == queue::Research;
        case Training: return waitsToBeCollected(type);
        case Healing: return type == queue::Heal;
        default: return false;
    }
}

}  // namespace qelt
