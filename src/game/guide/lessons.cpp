// The lessons' moves: where the step goes when the screens tell what happened, and what the screens show as far
// as the tutorial has come. Which step does what beyond its row is in `lesson_table.cpp`.
#include "game/guide/lessons.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "framework/net_layer.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud_bars.h"
#include "game/guide/guide_control.h"
#include "game/guide/lesson_city.h"
#include "message/city_message.h"
#include "state/dd.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/guide_steps.h"

namespace qelt {

bool lesson_city::isBuilding(int bid) {
    for (const auto job : dd.mylists) {
        if (job["type"] != queue::Build && job["type"] != queue::SecondBuild) continue;
        if (dd.mybuilds.findRow("pos", job["param1"])["bid"] == bid) return true;
    }
    return false;
}

namespace {

using lesson_city::isBuilding, lesson_city::kWoodBox, lesson_city::kVipPass;

// The numbers are the ids of the tutorial's steps.
constexpr int kCollectSoldiersStep = 660;
constexpr int kClaimTrainingStep = 681;
constexpr int kHeadquartersPlot = 101;
// The training stage, from the barracks' message to its screen's last step, and where it resumes while the
// recruits still train (the barracks' own countdown ends that wait).
constexpr int kFirstOfTraining = 600, kLastOfTraining = 640, kStillTrainingStep = 638;
// The stretch to the headquarters' third level that no task leads: the wall, then the headquarters.
constexpr int kWallStep = 756, kWallWaitStep = 762, kThirdLevelStep = 766, kResumedFreeStep = 780;
constexpr int kThirdLevelDoneStep = 800, kCelebrationStep = 785;
constexpr int kPlaneStep = 2005;
// The intro's: its pause, its resumption, and the first lesson after it.
constexpr int kPausedStep = 2, kResumedStep = 20, kAfterIntroStep = 100;
// The upgrade of the headquarters to its fourth level, once the wood for it is there.
constexpr int kWoodForUpgradeStep = 1230, kUpgradeSentStep = 1355;
// The barracks' training stage, and the step after its soldiers' collection.
constexpr int kLastOfTrainingStage = 660, kAfterTraining = 680;
// What the lessons look for in the bag and the gold tasks.
// The zombie field's three fights; a restart between two of them takes the tutorial up again at the next.
constexpr int kFirstFightStep = 2010, kSecondFightStep = 2050, kThirdFightStep = 2080;
// The fight's panel, from the first fight's to the last.
constexpr int kFirstFightPanelStep = 2020, kLastFightPanelStep = 2110;
// What the screens show as the tutorial comes to them.
constexpr int kTaskBarStep = 120, kEventsStep = 750, kGoldBoxStep = 1100;
constexpr int kLastTaskArrowStep = 6089;
constexpr int kPlaneLandsStep = 2000;
constexpr int kMarchOutStep = 670;  // the soldiers collected march out, and the camera follows them
constexpr int kOrderTroopsStep = 59;
constexpr int kLastSpokenStep = 758;
constexpr int kGatheringStep = 815;
constexpr int kShopStep = 1010, kPassShopStep = 6050, kSecondBuilderStep = 6040;
constexpr int kFirstForgeStep = 7000, kLastForgeStep = 7100;
// The barracks: the count that the lesson chooses, and the waits for the recruits.
constexpr int kChooseCountStep = 620, kResumedTrainingStep = 635;  // the countdown of a training found running
constexpr int kAwaitSoldiersSteps[]{632, 635, kStillTrainingStep};
constexpr Count kTutorialCount = 999;
constexpr float kChooseCountDelay = 0.3F;

// The building speed-ups of the first two sizes.
constexpr int kBuildSpeedUp1 = 3111, kBuildSpeedUp2 = 3112;

struct PickedFirst {
    Lessons::Picker picker;
    int step;
    int item;
};
constexpr PickedFirst kPickedFirst[]{{Lessons::Picker::Resources, kWoodForUpgradeStep, kWoodBox},
                                     {Lessons::Picker::Items, kPassShopStep, kVipPass},
                                     {Lessons::Picker::SpeedUps, 5020, kBuildSpeedUp2},
                                     {Lessons::Picker::SpeedUps, 1360, kBuildSpeedUp1},
                                     {Lessons::Picker::SpeedUps, 1420, kBuildSpeedUp1}};

constexpr bool isFightStep(int step) {
    return step == kFirstFightStep || step == kSecondFightStep || step == kThirdFightStep;
}

struct BuildTask {
    int id;
    int doneStep;
    int runningStep;
    int startStep;
};
constexpr BuildTask kBuildTasks[]{{1000100, 250, 230, 100}, {1000200, 341, 330, 300}, {1000300, 451, 440, 400},
                                  {1000400, 541, 530, 500}, {1000600, 730, 720, 705}, {1000700, 754, 752, 735}};

bool soldiersAreWaiting() {
    return dd.mylists.findRow("type", queue::Training)["param3"] == 1;
}

// The stages that no task leads resume from what the city shows, so that a step never points at a button that
// the state has already changed: the barracks' Train while the recruits train, an upgrade that is running or done.
void followCity(int& step) {
    const auto training = dd.mylists.findRow("type", queue::Training);
    if (step >= kFirstOfTraining && step <= kLastOfTraining && training) {
        step = training["param3"] == 1 ? kCollectSoldiersStep : kStillTrainingStep;
    }
    // A fight's step is the field's: in the city the tutorial leads back to the plane, which takes it up there.
    if (isFightStep(step)) step = kPlaneStep;
    const int headquarters = getBuildLevel(building::Headquarters);
    if (step == kWallStep && isBuilding(building::Wall)) step = kWallWaitStep;
    if (step == kWallStep && getBuildLevel(building::Wall) >= 2) step = kThirdLevelStep;
    if (step >= kThirdLevelStep && step <= kCelebrationStep) {
        if (headquarters >= guide_steps::kGuidedHeadquarters) {
            step = kThirdLevelDoneStep;
        } else if (isBuilding(building::Headquarters)) {
            step = kResumedFreeStep;
        }
    }
}

void followTask(const RecommendedTask& task, int& step) {
    const Long state = dd.myTasks[task.group == 1   ? "buildsState"
                                  : task.group == 2 ? "tecState"
                                  : task.group == 3 ? "herosState"
                                                    : "othersState"];
    const bool building = bool(dd.mylists.findRow("type", queue::Build));
    // Only the buildings' line leads the tutorial: none of our tasks asks for training (the third line is the
    // heroes'), so the training stage follows the residence's claim and resumes from its own saved steps.
    for (const BuildTask& known : kBuildTasks) {
        if (known.id == task.id) step = state == 1 ? known.doneStep : building ? known.runningStep : known.startStep;
    }
}

void followConstruction(int& step) {
    for (const auto job : dd.mylists) {
        if (job["type"] != queue::Build && job["type"] != queue::SecondBuild) continue;
        if (job["type"] == queue::SecondBuild && step == 6015) step = 9000;
        if (dd.mybuilds.findRow("pos", job["param1"])["bid"] != building::Headquarters) continue;
        // The step that waits for the level, so that the celebration's own step follows it.
        if (step == 5000) step = 5040;
        return;
    }
}

// A level reached skips the lessons that lead to it.
void skipReachedLevels(int& step) {
    struct Shortcut {
        building::Id bid;
        int level, firstStep, endStep, skipTo;
    };
    constexpr Shortcut kShortcuts[]{{building::Headquarters, 4, 1200, 1390, 1400},
                                    {building::Wall, 4, 1400, 1440, 2000},
                                    {building::Headquarters, 5, 5000, 5060, 5060}};
    for (const Shortcut& cut : kShortcuts) {
        if (getBuildLevel(cut.bid) >= cut.level && step >= cut.firstStep && step < cut.endStep) step = cut.skipTo;
    }
}

}  // namespace

GuideControl& Lessons::control() {
    return guide();
}

bool Lessons::goTo(int step) {
    control().resumeAt(step);
    return control().GuideCheck();
}

void Lessons::introPaused() {
    goTo(kPausedStep);
}

void Lessons::introResumed() {
    goTo(kResumedStep);
}

void Lessons::introEnded() {
    qz.net->postMessage(guideStepRequest(kAfterIntroStep));
    dd.myinfo.set("newbie", kAfterIntroStep);
    goTo(kAfterIntroStep);
}

void Lessons::catchUp(bool first) {
    GuideControl& tutorial = control();
    int step = tutorial.step();
    const bool firstSoldiers = soldiersAreWaiting() && dd.mylists.findRow("type", queue::Training)["param1"] == 1;
    if ((step == 700 || step == kClaimTrainingStep) && firstSoldiers) step = kCollectSoldiersStep;
    if (!tutorial.isOver()) followCity(step);
    if (first && !tutorial.isOver() && step > GuideControl::kFirstStep) {
        if (const auto task = hudBars().getRecommendTaskID()) {
            followTask(*task, step);
            followConstruction(step);
        }
    }
    tutorial.resumeAt(step);
}

// The checks that the moves make (`goTo`) may move the step again, so each test reads it afresh.
void Lessons::buildingActionDone(int pos) {
    GuideControl& tutorial = control();
    const int headquarters = getBuildLevel(building::Headquarters);
    if (tutorial.step() == 800 || tutorial.step() == 770) {
        if (headquarters >= guide_steps::kGuidedHeadquarters) {
            if (tutorial.step() == 770) goTo(pos == kHeadquartersPlot ? 785 : 795);
        } else if (dd.gold() >= 8) {
            goTo(770);
        } else {
            tutorial.resumeAt(800);
        }
    }
    if ((tutorial.step() == 780 || tutorial.step() == 775) && headquarters >= guide_steps::kGuidedHeadquarters) {
        goTo(785);
    }
    if (tutorial.step() == 2000 && getBuildLevel(building::WarCollege) >= 2 && !goTo(2001)) tutorial.resumeAt(2000);
    int step = tutorial.step();
    skipReachedLevels(step);
    tutorial.resumeAt(step);
    if (step == 1200 || step == 1350 || step == 1400 || step == 5000) tutorial.GuideCheck();
}

void Lessons::buildingActionAnswered(bool succeeded) {
    if (!succeeded) return;
    int step = control().step();
    skipReachedLevels(step);
    control().resumeAt(step);
}

void Lessons::upgradeSent(int builder) {
    if (builder == queue::Build && control().step() == kWoodForUpgradeStep) control().resumeAt(kUpgradeSentStep);
}

bool Lessons::levelUpConfirmed() {
    GuideControl& tutorial = control();
    const bool firstMenuShows = dd.buildingListWidget && dd.buildingListWidget->node().isShown();
    const int step = tutorial.step();
    if (step == 800) tutorial.resumeAt(795);
    if (step == 5060) tutorial.resumeAt(firstMenuShows ? 5050 : 5045);
    return step == 800 || step == 5060;
}

bool Lessons::soldiersCollected() {
    GuideControl& tutorial = control();
    if (tutorial.isOver() || tutorial.step() > kLastOfTrainingStage) return false;
    tutorial.resumeAt(kAfterTraining);
    return true;
}

// The tutorial's claim steps are its resume points, and the claim's tap has already moved it on: a refused claim
// puts it back there, so that the step is drawn again over the task that is still to be claimed.
void Lessons::claimRefused() {
    GuideControl& tutorial = control();
    const int saved = dd.myinfo.as<int>("newbie");
    if (tutorial.isOver() || !tutorial.stepLayer() || saved <= GuideControl::kFirstStep || tutorial.step() == saved) {
        return;
    }
    tutorial.stopGuide();
    tutorial.resumeAt(saved);
}

bool Lessons::startsWithIntro() {
    return control().step() == GuideControl::kFirstStep;
}

bool Lessons::showsGoldBox() {
    return control().isOver() || control().step() >= kGoldBoxStep;
}

bool Lessons::showsPlane() {
    return control().isOver() || control().step() >= kPlaneStep;
}

bool Lessons::showsEvents() {
    return control().isOver() || control().step() >= kEventsStep;
}

bool Lessons::showsTaskBar() {
    return control().isOver() || control().step() >= kTaskBarStep;
}

bool Lessons::mayPointAtTask() {
    return !control().isOver() && !control().isStepShowing() && control().step() <= kLastTaskArrowStep;
}

bool Lessons::followsSoldiersMarch() {
    return control().step() == kMarchOutStep;
}

bool Lessons::opensVipForSecondBuilder() {
    return control().step() == kSecondBuilderStep;
}

// The steps on the bag tab find the shop tab showing, whichever was shown last: a tap on the tab already shown
// would run no check, and leave the step's mask up.
bool Lessons::opensShopTab() {
    return control().step() == kShopStep || control().step() == kPassShopStep;
}

bool Lessons::opensFirstForgePage() {
    return control().step() >= kFirstForgeStep && control().step() <= kLastForgeStep;
}

bool Lessons::placesZombies() {
    return isFightStep(control().step());
}

// Between two fights the player may stay on a fight's panel or its result as long as they like; a walker that went on
// meanwhile could stand in the next frame when it comes, beside the zombie to tap or over it.
bool Lessons::holdsZombies() {
    const int step = control().step();
    return step >= kFirstFightStep && step <= kLastFightPanelStep;
}

std::optional<Rect> Lessons::wordsBox() {
    const GuideControl& tutorial = control();
    GuideLayer* layer = tutorial.isStepShowing() ? tutorial.stepLayer() : nullptr;
    const Node* words = layer ? layer->infoView() : nullptr;
    if (!words || !words->isShown()) return std::nullopt;
    return words->screenBounds();
}

bool Lessons::centresTargetOnWorldEntry() {
    return control().step() == kGatheringStep;
}

std::optional<int> Lessons::itemFirst(Picker picker) {
    for (const PickedFirst& picked : kPickedFirst) {
        if (picked.picker == picker && control().step() == picked.step) return picked.item;
    }
    return std::nullopt;
}

// A tutorial saved between two fights goes on with the next one.
void Lessons::planeTapped() {
    GuideControl& tutorial = control();
    if (tutorial.step() != kPlaneStep || !tutorial.isStepShowing()) return;
    tutorial.checkNextGuide();
    const int saved = dd.myinfo ? dd.myinfo.as<int>("newbie") : 0;
    if (tutorial.step() == kFirstFightStep && saved != kFirstFightStep && isFightStep(saved)) tutorial.resumeAt(saved);
}

void Lessons::planeStarted() {
    if (control().step() == kPlaneLandsStep) control().checkNextGuide();
}

void Lessons::soldiersStand() {
    GuideControl& tutorial = control();
    if (tutorial.step() != kMarchOutStep || !tutorial.stepLayer()) return;
    tutorial.goNextGuide();
    tutorial.GuideCheck();
}

void Lessons::soldiersReady() {
    if (control().step() == kCollectSoldiersStep) control().GuideCheck();
}

void Lessons::zombieFightShown() {
    if (control().step() >= kFirstFightPanelStep && control().step() <= kLastFightPanelStep) control().GuideCheck();
}

// The lesson of training chooses the whole count for the player, once the panel has settled.
void Lessons::trainingPanelShown(Node& screen, std::function<bool(Count)> chooseCount) {
    // The resumed training's step waits for the panel that shows the countdown.
    if (control().step() == kResumedTrainingStep) {
        control().GuideCheck();
        return;
    }
    const auto chooseAll = [chooseCount = std::move(chooseCount)] {
        if (guide().step() != kChooseCountStep || !chooseCount(kTutorialCount)) return;
        guide().GuideCheck();
    };
    performWithDelay(screen, chooseAll, kChooseCountDelay);
}

void Lessons::trainingFinished() {
    GuideControl& tutorial = control();
    if (!tutorial.stepLayer() || std::ranges::count(kAwaitSoldiersSteps, tutorial.step()) == 0) return;
    tutorial.checkDelay();
    tutorial.GuideCheck();
}

void Lessons::troopsOrdered() {
    if (control().step() == kOrderTroopsStep) control().GuideCheck();
}

bool Lessons::inIntro(int step) {
    return step >= 0 && step < kAfterIntroStep;
}

bool Lessons::speaksOverMusic(int step) {
    return step <= kLastSpokenStep;
}

std::optional<int> Lessons::waitingJump(int step, bool buildingListShown) {
    const auto among = [step](std::initializer_list<int> steps) { return std::ranges::count(steps, step) > 0; };
    if (among({632, 635, 638})) return 640;
    if (among({770, 775, 780})) return 785;
    if (among({1350, 1355, 1360, 1370, 1380})) return 1400;
    if (among({1400, 1410, 1420, 1430, 1440})) return 2000;
    if (among({5000, 5010, 5020, 5030, 5040})) return buildingListShown ? 5050 : 5045;
    return std::nullopt;
}

}  // namespace qelt
