/*
 * Turns a task, or a link's id, into the place where the player goes on with it. followTaskLink
 * resolves the link's row, and followLink chooses by its type between a plot, a screen and another
 * scene. For a building, markAndPoint and showUpdateBuilding first leave in dd._saveparam what to
 * open there, then point at the plot. Calls handed to inCityDo may run only after a change of
 * scene, so they carry their values with them.
 */
#include "game/view/task/task_links.h"

#include "framework/cloud.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/items.h"
#include "framework/screens/profile.h"
#include "framework/screens/store.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "game/city/free_plot.h"
#include "game/city/plot_markers.h"
#include "state/config/ids.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Links of type 6 use this fixed plot, without a search in mybuilds.
constexpr int kResearchPlot = 104;

// The slots of the calls that wait for the city's entry.
enum Slot { kBuilding = 1, kBuildNew = 2, kResearch = 6, kOwnScreen = 7 };

// followTaskLink's rows carry these numbers in param2 and openAllianceLink casts them, so the
// values must match the config.
enum class Member { Members = 1, Technology = 2, Help = 3, Options = 4 };

bool inCity() {
    return isCurrentScene(SceneKind::City);
}

// In the city at once; elsewhere once the cloud has brought the player there.
void inCityDo(Slot slot, std::function<void()> call) {
    if (inCity()) return call();
    yunClose(SceneKind::City);
    // The call outlives followLink here, so each lambda captures the link and the position by
    // value.
    regCallBack(SceneKind::City, slot, std::move(call));
}

void buildNew(int bid) {
    inCityDo(kBuildNew, [bid] { skipCreateBuildLayer(bid); });
}

void markAndPoint(int pos, int bid) {
    if (BuildingSprite* plot = findCity() ? city().findPlot(pos) : nullptr) plot->_newbie = bid;
    dd._saveparam = {.pos = pos, .upgrade = true, .param = bid};
    pointAtPlot(pos);
}

// The building that a building task should go on with: the best of those below the goal's level.
void upgradeForTask(int tid, int bid) {
    if (!findCity()) return;
    const BaseTaskRow task = baseTask(qz.dbmanager, tid);
    // A zero value3 means that value2 is a level which one building must reach. With value2 = 5
    // and value3 = 0 the goal is one building at level 5; with 3 and 10 it is three buildings at
    // level 10.
    const bool oneAtLevel = task.value3 == 0;
    const Long wanted = oneAtLevel ? 1 : task.value2;
    const Long level = oneAtLevel ? task.value2 : task.value3;

    // The -1 says that none is below the goal, so a building at level 0 still counts as one to
    // upgrade.
    Long built = 0, reached = 0, bestBelow = -1;
    for (const auto row : dd.mybuilds) {
        if (row["bid"] != bid) continue;
        ++built;
        if (row["level"] >= level)
            ++reached;
        else
            bestBelow = std::max(bestBelow, row["level"]);
    }
    // The highest one below the goal is the nearest to it. For three at level 10 and buildings at
    // 4, 7 and 10, reached is 1 and the one at 7 is chosen; among equals the first row wins.
    if (reached < wanted && bestBelow >= 0) {
        for (const auto row : dd.mybuilds) {
            if (row["bid"] == bid && row["level"] == bestBelow) return markAndPoint(row.as<int>("pos"), bid);
        }
    }
    // Passing this test means that all buildings of the kind already stand at the goal's level but
    // are too few. Once enough have reached it, built is no less than wanted and nothing opens.
    if (built < wanted) skipCreateBuildLayer(bid);
}

// A building whose upgrade arrow shows; else room for a new one; else the last of the kind.
void produce(int bid) {
    std::optional<int> last;
    for (const auto row : dd.mybuilds) {
        if (row["bid"] != bid) continue;
        const int pos = row.as<int>("pos");
        if (city().markers().isUpLevelShow(pos)) return markAndPoint(pos, bid);
        last = pos;
    }
    // The call comes first because its result decides: the last building is marked only when no
    // new one can be placed, and not at all if the player has none of the kind.
    if (!skipCreateBuildLayer(bid) && last) markAndPoint(*last, bid);
}

void followLink(const TaskLink& link, std::optional<int> tid) {
    switch (link.type) {
        case 1:
            // With a task, its own goal picks the building; the link's params count only for a
            // link followed by its id.
            if (tid) return upgradeForTask(*tid, link.id);
            if (const auto pos = firstBuildingOf(link.id)) {
                return inCityDo(kBuilding, [pos = *pos, link] { showUpdateBuilding(pos, link.param1, link.param2); });
            }
            return buildNew(link.id);
        case 2: return openAllianceLink(link);
        case 3:
        case 4: return goToScene(link);
        case 5: pop.onShowPopDialog(screen::lottery); return;
        // A zero param1 leaves the upgrade flag false, so the link's id travels on as the param of
        // the plot's own screen.
        case 6: return inCityDo(kResearch, [link] { showUpdateBuilding(kResearchPlot, 0, link.id); });
        case 7:
            if (const auto pos = firstBuildingOf(link.id)) {
                return inCityDo(kOwnScreen, [pos = *pos, link] { showUpdateBuilding(pos, 0, link.id); });
            }
            return buildNew(link.id);
        // Not through the city first: outside it there is no plot to point at.
        case 8: skipCreateBuildLayer(link.id); return;
        case 9: pop.onShowPopDialog(screen::charge); return;
        case 10: pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview); return;
        case 11: pop.onShowPopDialog(screen::gameSet, SettingsPage::Main); return;
        case 12:
            if (findCity()) return produce(link.id);
            return buildNew(link.id);
        case 13:
            if (findCity() && city().findPlot(link.id)) pointAtPlot(link.id);
            return;
        // A type outside the known ones is taken as a building to put up.
        default: return buildNew(link.id);
    }
}

}  // namespace

std::optional<TaskLink> findTaskLink(int linkid) {
    return findTaskLink(qz.dbmanager, linkid);
}

std::optional<int> firstBuildingOf(int bid) {
    if (const auto row = dd.mybuilds.findRow("bid", bid)) return row.as<int>("pos");
    return std::nullopt;
}

void followTaskLink(const TaskArgs& args) {
    std::optional<int> linkid = args.linkid;
    if (!linkid) {
        if (!args.tid) return;
        const auto task = findBaseTask(qz.dbmanager, *args.tid);
        if (!task) return;
        linkid = task->link;
    }
    // A given linkid wins over the tid, which is then withheld so that type 1 follows the link's
    // own params and not the task's goal.
    if (const auto link = findTaskLink(*linkid)) followLink(*link, args.linkid ? std::nullopt : args.tid);
}

void showUpdateBuilding(int pos, int param1, int param2) {
    if (!findCity()) return;
    dd._saveparam = {.pos = pos, .upgrade = param1 != 0 && param1 != 1, .param = param2};
    pointAtPlot(pos);
}

void openAllianceLink(const TaskLink& link) {
    // This comes before the membership test, so such a link opens the start page without the tip,
    // for members too.
    if (link.param1 == 0) {
        pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
        return;
    }
    if (dd.myUnion["unionid"] <= 0) {
        pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
        tip("请先加入联盟 ！");
        return;
    }
    if (link.param1 != 1) return;
    // A param2 that matches no enumerator falls through the switch and opens nothing.
    switch (Member(link.param2)) {
        case Member::Members: pop.onShowPopDialog(screen::unionMember); return;
        case Member::Technology: pop.onShowPopDialog(screen::unionTec); return;
        case Member::Help: pop.onShowPopDialog(screen::unionHelp); return;
        case Member::Options: pop.onShowPopDialog(screen::unionOption); return;
    }
}

void goToScene(const TaskLink& link) {
    const SceneKind target = link.type == 3 ? SceneKind::World : SceneKind::Pve;
    if (!isCurrentScene(target)) yunClose(target);
}

}  // namespace qelt
