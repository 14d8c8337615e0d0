/*
 * Answers questions about a job from its row and the config tables, without changing either. The
 * meaning of the columns depends on the queue's type: `param1` is a plot for a construction, and
 * otherwise the research topic, the soldier or the equipment type. For this reason most functions
 * test the type before they read a parameter.
 */
#include "game/hud/queues/jobs.h"

#include "state/action_codes.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/rules/construction.h"
#include "state/rules/progress.h"

namespace qelt {
namespace {

std::string equipmentName(Long type) {
    // Jobs store the equipment's type, not its row, hence the search. The first match counts, and
    // an unknown type gives an empty name.
    for (const EquipRow& equipment : dd.cfgEquip) {
        if (equipment.type == type) return langString(equipment.name);
    }
    return {};
}

}  // namespace

ConstTableRow jobOf(Long type) {
    return dd.mylists.findRow("type", type);
}

Seconds timeLeft(ConstTableRow job) {
    // Negative once the end has passed: an end of 1000 read at 1010 gives -10.
    return job["end"] - getServerTime();
}

int percentDone(ConstTableRow job) {
    return percentElapsed(job["start"], job["end"], getServerTime());
}

bool isFreeToFinish(ConstTableRow job) {
    // The limit itself counts: with 300 free seconds, a job with 300 left is free and one with 301
    // is not.
    return canFinishFree(job["type"]) && timeLeft(job) <= getRealFreeTick();
}

bool isReadyToCollect(ConstTableRow job) {
    // The type has to be tested as well, since a construction keeps a level in `param3` and could
    // have 1 there.
    return waitsToBeCollected(job["type"]) && job["param3"] == 1;
}

bool isDemolition(ConstTableRow job) {
    return isConstruction(job["type"]) && job.as<Construction>("param2") == Construction::Demolition;
}

bool canAskAllies(Long type) {
    return canFinishFree(type) && dd.myUnion["unionid"] > 0 && dd.myHelper[type] == HelpCounters::kNotAsked;
}

ConstTableRow buildingOf(ConstTableRow job) {
    return isConstruction(job["type"]) ? dd.mybuilds.findRow("pos", job["param1"]) : ConstTableRow();
}

std::string subjectOf(ConstTableRow job) {
    const Long type = job["type"];
    // A construction whose building is not among the player's rows matches none of the tests below
    // and gets an empty name.
    if (const auto built = buildingOf(job)) return langString(dd.cfgBuilding[built["bid"]].name);
    if (type == queue::Research) return langString(dd.cfgTec[job["param1"]].tec_name);
    if (type == queue::Heal || waitsToBeCollected(type)) return langString(dd.cfgSoldier[job["param1"]].soldierName);
    return type == queue::Forge ? equipmentName(job["param1"]) : "";
}

std::string titleOf(ConstTableRow job) {
    switch (job["type"]) {
        case queue::Vip: return langString("VIP激活");
        case queue::GemTrade: return langString("宝石交易");
        case queue::Heal: return langString("治疗 {0}", subjectOf(job));
        // The VIP and gem trade jobs have no subject, so they have fixed titles above; the other
        // kinds are named by their subject alone.
        default: return subjectOf(job);
    }
}

std::string iconOf(ConstTableRow job) {
    const Long type = job["type"];
    const int subject = job.as<int>("param1");
    if (type == queue::Research) return getTecIcon(subject);
    if (type == queue::Heal || waitsToBeCollected(type)) return getArmyIcon(subject);
    return type == queue::Forge ? getArmIconByType(subject) : "";
}

}  // namespace qelt
