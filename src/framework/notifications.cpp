/*
 * Rebuilds the phone's schedule of local notifications from the player's current state. Each run
 * first clears what is scheduled, then walks the work queues and the marches and ends with the
 * action points. The text for a queue job comes from its type and its numbered parameters. An
 * empty text means that there is nothing to announce, and all paths meet in one helper that drops
 * such texts and turns a server time into a delay from now.
 */
#include "framework/notifications.h"

#include <cctype>
#include <cmath>

#include "framework/platform.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/effects.h"

namespace qelt {
namespace {

// The queues' notifications go by their queue type.
enum NotificationType { MarchArrived = 101, MarchReturned = 102, ActionPointsFull = 103 };
enum MarchState { Outward = 1, Homeward = 2 };

// The key under which `effectOf` finds the bonus, in thousandths, that speeds up action points.
constexpr int kFasterActionPointsEffect = 552;
// At the basic rate of 1000 thousandths, which makes ten points an hour.
constexpr double kSecondsPerActionPoint = 360;

// The text must not contain "~": on iOS `platform_addNotification` splits the message there and
// drops it unless it has exactly two parts.
void notifyAt(Seconds serverTime, Long type, const std::string& message) {
    if (message.empty()) return;
    platform_addNotification(fmt::format("{}~{}", type, message), int(serverTime - getServerTime()));
}

// Chinese runs its words together; a language in Latin letters needs a blank.
std::string joinWords(const std::string& first, const std::string& second) {
    // The cast is needed because `isalpha` is undefined for negative values, which the bytes of
    // Chinese text can be where `char` is signed.
    const bool needsBlank = !first.empty() && std::isalpha(static_cast<unsigned char>(first.back()));
    return first + (needsBlank ? " " : "") + second;
}

// `param1` is the plot's position, not a building: the plot's row leads to the building id. A
// `param2` other than 1 means demolition; otherwise a `param4` of 1 means a new building and
// anything else an upgrade.
std::string constructionMessage(ConstTableRow job) {
    const ConstTableRow plot = dd.mybuilds.findRow("pos", job["param1"]);
    const BuildingRow* building = plot ? dd.cfgBuilding.find(plot.as<int>("bid")) : nullptr;
    if (!building) return {};
    const std::string name = langString(building->name);
    if (job["param2"] != 1) return langString("{0}拆除已完成", name);
    return job["param4"] == 1 ? langString("{0}建造已完成", name) : langString("{0}升级已完成", name);
}

std::string researchMessage(ConstTableRow job) {
    const TecRow* tec = dd.cfgTec.find(job.as<int>("param1"));
    return tec ? langString("{0}研究已完成", langString(tec->tec_name)) : "";
}

std::string soldierMessage(std::string_view source, ConstTableRow job) {
    const SoldierRow* soldier = dd.cfgSoldier.find(job.as<int>("param1"));
    return soldier ? langString(source, langString(soldier->soldierName)) : "";
}

// Troops that are ready stay in their queue until the player collects them.
std::string trainingMessage(std::string_view source, ConstTableRow job) {
    return job["param3"] == 0 ? soldierMessage(source, job) : "";
}

// A type without a case gives an empty text, so its job is left out of the schedule.
std::string queueMessage(ConstTableRow job) {
    const auto finished = [](const std::string& what) { return joinWords(what, langString("已完成")); };
    switch (job["type"]) {
        case queue::Build:
        case queue::SecondBuild: return constructionMessage(job);
        case queue::Research: return researchMessage(job);
        case queue::Training: return trainingMessage("{0}训练已完成", job);
        case queue::Wall:
        case queue::Siege: return trainingMessage("{0}城防训练完成", job);
        case queue::Heal: return soldierMessage("{0}治疗已完成", job);
        case queue::GemTrade: return finished(joinWords(langString("宝石"), langString("交易")));
        case queue::HeroTask: return finished(langString("英雄任务"));
        case queue::UnionTask: return finished(langString("联盟任务"));
        case queue::Forge: return finished(langString("装备锻造"));
        case queue::Drill: return finished(langString("训练"));
        default: return {};
    }
}

void notifyOfMarch(ConstTableRow march) {
    if (march["state"] == Outward) notifyAt(march["arrival"], MarchArrived, langString("部队到达指定地点"));
    if (march["state"] == Homeward) notifyAt(march["arrival"], MarchReturned, langString("部队已经回到基地"));
}

// Points are counted from `ActiveTime`, not from now. An effect of 250 makes the rate 1250 and a
// point 288 seconds; with 10 points missing and 1000 seconds gone, 3 are gained and the
// notification comes 2880 seconds after `ActiveTime`, 1880 from now.
void notifyOfActionPoints() {
    const Long rate = 1000 + effectOf(dd.myeffect, kFasterActionPointsEffect);
    if (rate <= 0) return;
    const double secondsPerPoint = kSecondsPerActionPoint * 1000 / double(rate);
    const Seconds since = dd.myinfo["ActiveTime"];
    const Long missing = dd.myinfo["MaxActive"] - dd.myinfo["NowActive"];
    const auto gained = Long(std::floor(double(getServerTime() - since) / secondsPerPoint));
    // Also leaves when nothing was missing to begin with.
    if (gained >= missing) return;
    notifyAt(since + Seconds(std::ceil(double(missing) * secondsPerPoint)), ActionPointsFull, langString("行动力已满"));
}

}  // namespace

void addPush() {
    // Comes before the tests, so that a player who has switched notifications off loses those
    // already scheduled, and a second call doesn't double them.
    platform_clearNotificationAlarm();
    if (qz.set_schedule != 1 || !dd.mylists) return;
    for (const auto job : dd.mylists) notifyAt(job["end"], job["type"], queueMessage(job));
    for (const auto march : dd.myTroops) notifyOfMarch(march);
    notifyOfActionPoints();
}

}  // namespace qelt
