// The lessons' table: the line of each step that does more than its row of `client_guide`, and the tests of the
// city by which a step shows or moves on at once, where the player is already past it. What moves the step as things
// happen on screen is in `lessons.cpp`.
#include "game/guide/lessons.h"

#include "engine/scene/node.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/items.h"
#include "framework/upward/building_menu.h"
#include "game/guide/lesson_city.h"
#include "game/hud/queue_dialogs.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/player.h"
#include "state/rules/guide_steps.h"

namespace qelt {
namespace {

using lesson_city::isBuilding, lesson_city::kStarterCrate, lesson_city::kVipPass, lesson_city::kWoodBox;

constexpr int kFirstGoldTask = 701;

// The lessons' own tests of the city: where the player already is past a step, the tutorial moves on.
using Verdict = Lesson::Verdict;

Verdict showsOr(bool shows, int otherwise) {
    return shows ? Verdict{Verdict::Shows} : Verdict{Verdict::MovesTo, otherwise};
}

bool holds(int item) {
    return getToolsCount(item) > 0;
}

int headquarters() {
    return getBuildLevel(building::Headquarters);
}

int wall() {
    return getBuildLevel(building::Wall);
}

// The fifth level's celebration, or the building list where the player has opened it already.
int afterFifthLevel() {
    return dd.buildingListWidget && dd.buildingListWidget->node().isVisible() ? 5050 : 5045;
}

Verdict beforeThirdLevel(const GuideStep&) {
    return showsOr(headquarters() < guide_steps::kGuidedHeadquarters, 785);
}
Verdict thirdLevelStartsSoon(const GuideStep& step) {
    return getBuildLevel(step.factorId) >= 5 ? Verdict{Verdict::MovesTo, 1005} : Verdict{};
}
Verdict crateInBag(const GuideStep&) {
    return showsOr(holds(kStarterCrate), 1070);
}
Verdict goldTaskOpen(const GuideStep&) {
    const auto task = dd.myGoldTasks.findRow("id", kFirstGoldTask);
    return showsOr(task && task["state"] == 0, 1200);
}
// A player with wood enough for the fourth headquarters level passes the wood lesson by on the upgrade page itself.
Verdict woodStillShort(const GuideStep& step) {
    const int level = getBuildLevel(step.bid);
    const BuildingLevelRow* next = dd.cfgBuildingUp.find(step.bid, level + 1LL);
    if (level != step.factorLv || !next) return {};
    if (next->bid1 > 0 && getBuildLevel(next->bid1) < next->level1) return {};
    if (next->bid2 > 0 && getBuildLevel(next->bid2) < next->level2) return {};
    return next->wood <= dd.wood() ? Verdict{Verdict::MovesTo, 1350} : Verdict{};
}
Verdict woodBoxInBag(const GuideStep&) {
    return showsOr(holds(kWoodBox), 1400);
}
Verdict beforeFourthLevel(const GuideStep&) {
    return showsOr(headquarters() < 4, 1400);
}
// The speed-up opened from the queue during a fourth level's wait: its own button finishes the job. Once that has
// closed the step waits for the level, and draws nothing over the celebration that comes with the headquarters'.
bool speedUpShows() {
    return isSpeedUpShowing();
}
Verdict speedUpOpen(const GuideStep& step) {
    if (headquarters() >= 4 || !isBuilding(building::Headquarters)) return {Verdict::MovesTo, 1390};
    return showsOr(speedUpShows(), step.id);
}
Verdict wallSpeedUpOpen(const GuideStep& step) {
    if (!isBuilding(building::Wall)) return {Verdict::MovesTo, 2000};
    return showsOr(speedUpShows(), step.id);
}
Verdict notAtFourthLevel(const GuideStep&) {
    return showsOr(headquarters() != 4, 1400);
}
Verdict wallBelowFourth(const GuideStep&) {
    return showsOr(wall() < 4, 2000);
}
Verdict wallNotAtFourth(const GuideStep&) {
    return showsOr(wall() != 4, 2000);
}
Verdict outsideAnAlliance(const GuideStep&) {
    return showsOr(dd.myUnion["unionid"] <= 0, 5000);
}
// The alliance home's way back, for a player who has just joined or founded one: the page without an alliance closes
// just before the home opens. While either page is up, or the home is still to come, the step waits on what he does
// there; back in the city without an alliance, he goes on.
Verdict allianceHomeOpen(const GuideStep&) {
    if (pop.isShowing(screen::union_)) return {Verdict::Shows};
    if (pop.isShowing(screen::noUnion) || dd.myUnion["unionid"] > 0) return {Verdict::Waits};
    return {Verdict::MovesTo, 5000};
}
Verdict beforeFifthLevel(const GuideStep&) {
    return showsOr(headquarters() < 5, afterFifthLevel());
}
Verdict notAtFifthLevel(const GuideStep&) {
    return showsOr(headquarters() != 5, afterFifthLevel());
}
// The way back from the forge, a page at a time: a page that is not open (after a restart, say) is passed by.
Verdict forgeOpen(const GuideStep&) {
    return showsOr(pop.isShowing(screen::equipmake), 7120);
}
Verdict forgeListOpen(const GuideStep&) {
    return showsOr(pop.isShowing(screen::equipforge), 7130);
}
Verdict blacksmithOpen(const GuideStep&) {
    return showsOr(dd.buildingListWidget && dd.buildingListWidget->node().isShown(), 6015);
}
// The way back from the bag where the pass was used, so that the tutorial hands over in the city, where the tasks
// lead on; a bag that is not open (after a restart, say) is passed by.
Verdict bagOpen(const GuideStep&) {
    return showsOr(pop.isShowing(screen::propShop), 9000);
}
// The VIP pass's lesson, once the headquarters is near its level: while the pass is held and unused.
Verdict vipPassUnused(const GuideStep& step) {
    if (getBuildLevel(step.factorId) < step.factorLv - 1) return {};
    return showsOr(!dd.mylists.findRow("type", queue::Vip) && holds(kVipPass), 9000);
}

}  // namespace

const Lesson& Lessons::of(int step) {
    using T = Lesson::Touch;
    using E = Lesson::End;
    using H = Lesson::Hole;
    static constexpr Lesson kLessons[]{
        {.step = 5, .showsIntroStart = true},
        {.step = 27, .ignoresLevelChanges = true},
        {.step = 620, .touch = T::ReportsTap, .end = E::Nothing},
        {.step = 670, .end = E::HoldAtPlot},
        {.step = 775, .test = beforeThirdLevel},
        {.step = 780, .test = beforeThirdLevel},
        {.step = 800, .test = thirdLevelStartsSoon, .giftNoticeAtEnd = true},
        {.step = 816, .marchesOnArrival = true},
        {.step = 830, .touch = T::Layer, .end = E::OwnCity},
        {.step = 840, .touch = T::Layer, .end = E::March, .hole = H::WorldCentre},
        {.step = 1000, .test = crateInBag, .checkedAtOnce = 1070},
        {.step = 1070, .test = goldTaskOpen},
        {.step = 1100, .touch = T::Layer, .end = E::GoldTasks},
        {.step = 1140, .touch = T::MovesOn},
        {.step = 1200, .test = woodStillShort, .checkedAtOnce = 1350},
        {.step = 1230, .test = woodBoxInBag},
        {.step = 1360, .test = beforeFourthLevel},
        {.step = 1370, .test = speedUpOpen},
        {.step = 1380, .test = notAtFourthLevel},
        {.step = 1420, .test = wallBelowFourth},
        {.step = 1430, .test = wallSpeedUpOpen, .checkedAtOnce = 2000},
        {.step = 1440, .test = wallNotAtFourth},
        {.step = 1500, .test = outsideAnAlliance},
        {.step = 1520, .test = allianceHomeOpen, .checkedAtOnce = 5000},
        {.step = 2000, .landsPlane = true},
        {.step = 2005, .drawnAtOnce = true},
        {.step = 2010, .touch = T::Layer, .end = E::Zombie, .hole = H::FieldCentre, .zombie = 6},
        {.step = 2050, .touch = T::Layer, .end = E::Zombie, .hole = H::FieldCentre, .zombie = 7},
        {.step = 2080, .touch = T::Layer, .end = E::Zombie, .hole = H::FieldCentre, .zombie = 8},
        {.step = 5000, .takesUpgradeAsView = true},
        {.step = 5020, .test = beforeFifthLevel},
        {.step = 5040, .test = notAtFifthLevel},
        {.step = 7110, .test = forgeOpen, .checkedAtOnce = 7120},
        {.step = 7120, .test = forgeListOpen, .checkedAtOnce = 7130},
        {.step = 7130, .test = blacksmithOpen, .checkedAtOnce = 6015},
        {.step = 6015, .test = vipPassUnused, .nextWithoutQueues = 6020},
        {.step = 6095, .test = bagOpen, .checkedAtOnce = 9000},
    };
    static constexpr Lesson kPlain{};
    for (const Lesson& lesson : kLessons) {
        if (lesson.step == step) return lesson;
    }
    return kPlain;
}

}  // namespace qelt
