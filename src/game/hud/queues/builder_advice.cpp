/*
 * Turns a tap on a builder into a place to go, by trying one answer after another. The second
 * builder without a running VIP job leads to the VIP screen. Otherwise the choice is between the
 * builder's own site and the building task, in an order that depends on who is busy, and an idle
 * builder with no task to follow gets the plot most worth raising. Each helper reports that it has
 * no answer by false or 0, which lets the next one try.
 */
#include "game/hud/queues/builder_advice.h"

#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/screens/store.h"
#include "game/city/city_layer.h"
#include "game/city/free_plot.h"
#include "game/city/open_plot.h"
#include "game/city/plot_markers.h"
#include "game/guide/lessons.h"
#include "game/hud/queues/jobs.h"
#include "state/config/city_rows.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

constexpr int kHeadquartersPlot = 101;

void openUpgrade(Long pos) {
    onShowBuildsList(int(pos), true);
}

bool showsUpgradeArrow(ConstTableRow built) {
    return findCity() && city().markers().isUpLevelShow(built.as<int>("pos"));
}

// The building that the open building task asks for, unless a builder is at one already; else 0.
int wantedByTask() {
    // Each reason not to follow the task gives 0. The last check keeps out a task value that is
    // not a building, so callers may index the building tables with any other result.
    if (dd.myTasks["buildsState"] != 0) return 0;
    const auto task = findBaseTask(qz.dbmanager, dd.myTasks["builds"]);
    const int bid = task ? int(task->value1) : 0;
    for (const auto job : dd.mylists) {
        if (buildingOf(job)["bid"] == bid) return 0;
    }
    return dd.cfgBuilding.contains(bid) ? bid : 0;
}

// Whether it has led the player anywhere.
bool followBuildingTask() {
    const int bid = wantedByTask();
    if (bid == 0) return false;
    ConstTableRow highest;
    for (const auto built : dd.mybuilds) {
        // The comparison is strict, so among equals the first row wins: levels 4, 7, 7 give the
        // first 7.
        if (built["bid"] == bid && (!highest || built["level"] > highest["level"])) highest = built;
    }
    if (!highest) {
        // Nothing of this kind is built yet. The player's level must reach what level 1 of the
        // building asks for; below that the tap goes on to the next answer.
        if (dd.myinfo["level"] < dd.cfgBuildingUp[bid][1].level1) return false;
        skipCreateBuildLayer(bid);
        return true;
    }
    if (!showsUpgradeArrow(highest)) return false;
    openUpgrade(highest["pos"]);
    return true;
}

bool hasBothPrerequisites(ConstTableRow built) {
    // The row is looked up with find because a level may have none. A building that names just one
    // prerequisite, or none, does not count here.
    const BuildingLevelRow* level = dd.cfgBuildingUp.find(built["bid"], built["level"]);
    return level && built["level"] < dd.cfgBuilding[built["bid"]].maxlevel && level->bid1 > 0 && level->bid2 > 0 &&
           hasRequiredBuildings(*level, dd.mybuilds);
}

Long plotWorthRaising() {
    // An upgrade arrow on a plot without a running construction comes first. The prerequisites are
    // looked at only when no plot has one, and the headquarters' plot is the last resort.
    for (const auto built : dd.mybuilds) {
        if (!constructionOn(dd.mylists, built["pos"]) && showsUpgradeArrow(built)) return built["pos"];
    }
    for (const auto built : dd.mybuilds) {
        if (hasBothPrerequisites(built)) return built["pos"];
    }
    return kHeadquartersPlot;
}

}  // namespace

void adviseBuilder(QueueType builder) {
    const bool isSecond = builder == queue::SecondBuild;
    if (isSecond && (!jobOf(queue::Vip) || Lessons::opensVipForSecondBuilder())) {
        pop.onShowPopDialog(screen::vip, 0);
        return;
    }
    const auto job = jobOf(builder);
    const bool bothBusy = jobOf(queue::Build) && jobOf(queue::SecondBuild);
    // The first builder goes straight to its own site unless both are busy, the second only when
    // both are. So with both at work a tap on the first tries the building task before its own
    // site, and a tap on the second opens its site at once.
    if (job && isSecond == bothBusy) return openUpgrade(job["param1"]);
    if (followBuildingTask()) return;
    if (job) return openUpgrade(job["param1"]);
    if (findCity()) openUpgrade(plotWorthRaising());
}

}  // namespace qelt
