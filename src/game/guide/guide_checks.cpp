// The four tests that the current step passes before it is drawn, in the order the check makes them: its scene, the
// panel that must be open, its condition on the game's state, and whether it has been drawn already.
#include "game/guide/guide_control.h"

#include <string>

#include "framework/popups.h"
#include "framework/screen.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/scene_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/enums.h"
#include "state/player.h"
#include "state/rules/guide_steps.h"

namespace qelt {
namespace {

bool holds(int item) {
    return getToolsCount(item) > 0;
}

bool buildingListShown() {
    return dd.buildingListWidget && dd.buildingListWidget->node().isVisible();
}

bool anyPanelShowing() {
    return pop.isLevelShowing(Level::Building) || pop.isLevelShowing(Level::Top) ||
           pop.isLevelShowing(Level::Stacked) || buildingListShown();
}

BuildingMenu* cityMenu() {
    return dd.cityLayer ? dd.cityLayer->_pop.get() : nullptr;
}

Node* upgradePanel() {
    BuildingMenu* menu = cityMenu();
    return menu ? menu->upgradeView() : nullptr;
}

// A building's own screen (the barracks, say) stands inside the building menu, whose rise ends after the screen has
// shown; so the menu is the current view while the step is about the screen within it.
Node* hostedPanel() {
    BuildingMenu* menu = cityMenu();
    return menu ? menu->hostedView() : nullptr;
}

}  // namespace

// True only when the current step exists, which DoCheck relies on to dereference it. With none of
// the four layers open, `curSceneId` keeps the last scene's number.
bool GuideControl::CheckScene() {
    if (_isOver) return false;
    if (dd.cityLayer) {
        curSceneId = 1;
    } else if (dd.worldLayer) {
        curSceneId = 2;
    } else if (dd.battleLayer) {
        curSceneId = 3;
    } else if (dd.pveLayer) {
        curSceneId = 4;
    }
    const GuideStep* step = find(curId);
    return step && step->sceneId == curSceneId;
}

// Works on `_curView`, the panel last reported by viewShown, but may first swap it for a view
// inside the building menu. A swap stays in place after the call, so later checks see it too.
bool GuideControl::CheckLayer(const GuideStep& step) {
    if (const auto point = guide_steps::pointOf(step.sceneMovePos);
        point && (point->x > 0 || point->y > 0) && anyPanelShowing()) {
        ShowMaskLayer(false);
        return false;
    }
    if (step.popname == "none") {
        if (!anyPanelShowing()) return true;
        ShowMaskLayer(false);
        return false;
    }
    if (step.popname == "0") return true;
    const auto nameOf = [](const Node* view) -> std::string {
        const auto* screen = dynamic_cast<const Screen*>(view);
        return screen ? screen->panelName() : std::string();
    };
    Node* upgrade = upgradePanel();
    const bool upgradeShown = upgrade && upgrade->isVisible();
    if (step.popname == "upgradeLayer" && upgradeShown) {
        if (dd.cityLayer && nameOf(_curView.get()) == "buildsListLayer") _curView = Handle<Node>(*upgrade);
        if (lessonOf(step.id).takesUpgradeAsView && !_curView) _curView = Handle<Node>(*upgrade);
    }
    if (Node* hosted = hostedPanel(); hosted && hosted->isVisible() && nameOf(hosted) == step.popname &&
                                      nameOf(_curView.get()) == "buildsListLayer") {
        _curView = Handle<Node>(*hosted);
    }
    Node* view = _curView.get();
    if (!view || step.popname.empty() || nameOf(view) != step.popname) return false;
    if (step.bid <= 0) return true;
    if (!view->isVisible()) return false;
    if (step.popname != "upgradeLayer") return true;
    // One upgrade panel serves different buildings, so its name is not enough: it has to show the
    // building that the step is about.
    const auto* guided = dynamic_cast<const GuidedPanel*>(view);
    return guided && guided->guidedBid() == step.bid;
}

// Returns false so that a test can end with it: the check fails, and the step moved to waits for
// the next check. In `holds(x) || moveTo(y)` the move is made only when the item is lacking.
bool GuideControl::moveTo(int step) {
    curId = step;
    return false;
}

bool GuideControl::CheckLevel(const GuideStep& step) {
    // A lesson's own verdict comes first; a kind other than these three falls through to the
    // step's configured condition.
    if (const Lesson& lesson = lessonOf(step.id); lesson.test) {
        const Lesson::Verdict own = lesson.test(step);
        if (own.kind == Lesson::Verdict::Shows) return true;
        if (own.kind == Lesson::Verdict::Waits) return false;
        if (own.kind == Lesson::Verdict::MovesTo) return moveTo(own.to);
    }
    switch (step.factorType) {
        case 0: return true;
        case 1: return getBuildLevel(step.factorId) >= step.factorLv;
        case 2: return getTecLevel(step.factorId) >= step.factorLv;
        // Asks for an upgrade that is under way. With `factorLv` 3 the building must stand at
        // level 2, and a building job on it must carry 3 in `param4`. The first such job decides,
        // by whether the item `key`, if above 0, is held.
        case 4: {
            const int level = getBuildLevel(step.factorId);
            if (level < step.factorLv - 1) return false;
            if (level >= step.factorLv) return false;
            for (const auto job : dd.mylists) {
                if (job["type"] != queue::Build && job["type"] != queue::SecondBuild) continue;
                const auto built = dd.mybuilds.findRow("pos", job["param1"]);
                if (!built || built["bid"] != step.factorId || job["param2"] != 1 || job["param4"] != step.factorLv)
                    continue;
                return step.key <= 0 || holds(step.key);
            }
            return false;
        }
        // The building must stand at exactly `factorLv`, with the next level's required buildings
        // there. A lacking building only fails the check, so the step waits; a wrong level or a
        // lacking item moves the tutorial to another step.
        case 6: {
            const int level = getBuildLevel(step.bid);
            if (level != step.factorLv) return moveTo(1400);
            if (const BuildingLevelRow* next = dd.cfgBuildingUp.find(step.bid, level + 1LL)) {
                if (next->bid1 > 0 && getBuildLevel(next->bid1) < next->level1) return false;
                if (next->bid2 > 0 && getBuildLevel(next->bid2) < next->level2) return false;
            }
            return holds(step.key) || moveTo(1350);
        }
        // Here `factorId` is a step to move to, not a building.
        case 7: return getToolsCount(step.key) >= step.factorLv || moveTo(step.factorId);
        // `factorId` is a queue type. For training, `factorLv` 1 asks for a job whose `param3` is
        // not 1, and 0 passes with no job or with one that has 1. For building, a job with
        // `param1` equal to `factorLv` is settled by the item instead.
        case 8: {
            int flag = 0;
            if (const auto job = dd.mylists.findRow("type", step.factorId)) {
                if (step.factorId == queue::Training && job["param3"] != 1) flag = 1;
                if (step.factorId == queue::Build && job["param1"] == step.factorLv)
                    return holds(step.key) || moveTo(1400);
            }
            return flag == step.factorLv;
        }
        default: return false;
    }
}

// `preId` is the step last passed, so this keeps a step from being drawn twice in a row; one with
// `step` 1 may be drawn again.
bool GuideControl::IdCheck(const GuideStep& step) const {
    return preId != curId || step.step == 1;
}

}  // namespace qelt
