// What the player's touches do while a step is drawn: the hole's own actions, the step's advance and the end of its
// wait, and the skip with its question.
#include "game/guide/guide_layer.h"

#include "engine/scene/director.h"
#include "framework/camera.h"
#include "framework/effects.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/screens/troops.h"
#include "framework/screens/war.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/scene_layer.h"
#include "game/city/collection.h"
#include "game/city/open_plot.h"
#include "game/guide/lessons.h"
#include "game/pve/pve_layer.h"
#include "game/world/world_control.h"
#include "message/city/affairs.h"
#include "message/city_message.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// An id with no row gives 0, which `goNextGuide` treats as a step that a plain tap does not end.
int guideTypeOf(int id) {
    const GuideStep* step = guide().find(id);
    return step ? step->guideType : 0;
}

}  // namespace

// Decides whether the layer keeps a touch. Once the tutorial has moved past the drawn step, the
// layer claims nothing until another `Draw`. While the step is current, a touch outside the hole
// is claimed, which blocks the rest of the screen; inside it, the row's type and key and the
// lesson decide.
bool StepLayer::claims(Vec2 point) const {
    if (!isVisible() || !curGuidData || curGuidData->id != guide().step()) return false;
    if (!_clickRect.contains(point)) return true;
    const GuideStep& step = *curGuidData;
    if (step.guideType == 1 || (step.guideType == 2 && step.mapPos > 0)) return true;
    return Lessons::of(step.id).touch != Lesson::Touch::Control || step.key == 2;
}

bool StepLayer::covers(Vec2 screenPoint) const {
    return claims(screenPoint);
}

Claim StepLayer::touchBegan(const Touch& touch) {
    if (!claims(touch.point)) {
        // While the camera still brings the spot into place, its cover takes the touch: the control has not had it.
        if (isVisible() && curGuidData && curGuidData->id == guide().step() && _clickRect.contains(touch.point) &&
            !isMapMoving())
            guide().noteTapOnControl();
        return Claim::Decline;
    }
    // The two kinds left out here act when the touch ends, in `touchEnded`.
    if (_clickRect.contains(touch.point) && curGuidData->guideType != 1 &&
        !(curGuidData->guideType == 2 && curGuidData->mapPos > 0)) {
        const Lesson::Touch touched = Lessons::of(curGuidData->id).touch;
        if (touched == Lesson::Touch::ReportsTap) {
            guide().noteTapOnControl();
        } else if (touched == Lesson::Touch::MovesOn) {
            goNextGuide();
            guide().GuideCheck();
        }
    }
    return Claim::Swallow;
}

// Writes the building's plot into the shared row, so later readers of this step see the found
// `mapPos`. A `scale` of 80 asks the camera for a zoom of 0.8. If the player has no such building
// the camera stays put, but the step still moves on.
void StepLayer::moveToBuilding(GuideStep& step) {
    if (const auto built = dd.mybuilds.findRow("bid", step.bid)) {
        step.mapPos = built.as<int>("pos");
        MoveMapPointToScreenCenter(step.mapPos, 1, float(step.scale) / 100);
    }
    goNextGuide();
}

void StepLayer::touchEnded(const Touch& touch) {
    if (!curGuidData) return;
    GuideStep& step = *curGuidData;
    // A step of type 1 ends wherever the touch is lifted, in the hole or not; other types need it
    // lifted inside.
    if (isVisible() && step.guideType == 1) {
        if (step.key == 2) return moveToBuilding(step);
        if (step.key == 3) {
            MoveMapPointToScreenCenter(step.mapPos, 1, float(step.scale) / 100);
            return goNextGuide();
        }
        goNextGuide();
        guide().ShowMaskLayer(true);
        guide().GuideCheck();
        // Read after the check, so this is the lesson of the step arrived at, not of the one just
        // tapped.
        if (Lessons::of(guide().step()).marchesOnArrival && dd.worldLayer && guide().views())
            guide().views()->playGuideArmature();
        return;
    }
    if (_clickRect.contains(touch.point)) endInHole(step, touch.point);
}

// The order of the cases matters: `Nothing`, `OwnCity` and `March` win over the row's key, while
// `GoldTasks` and `Zombie` are reached only when the key is neither 2 nor 3.
void StepLayer::endInHole(GuideStep& step, Vec2 point) {
    const Lesson& lesson = Lessons::of(step.id);
    if (lesson.end == Lesson::End::Nothing) return;
    if (lesson.end == Lesson::End::OwnCity) {
        goNextGuide();
        if (dd.worldLayer && guide().playerCell()) {
            // The two calls take different numbers: for cell 500, the centring gets 499 and the
            // marking 500.
            dd.worldLayer->setSceneCenterByGid(*guide().playerCell() - 1LL, false);
            dd.worldLayer->showGid(*guide().playerCell());
        }
        return;
    }
    if (lesson.end == Lesson::End::March) {
        goNextGuide();
        pop.onShowPopDialog(screen::chuzhen, worldControl()._cache.marchTarget());
        worldControl().closeAll();
        return;
    }
    if (step.key == 3) {
        const int pos = step.mapPos, bid = step.bid;
        // The unlock request goes out only for a plot with neither a lock row nor a building.
        // Otherwise nothing is sent, and the step moves on all the same, so a plot already dealt
        // with does not hold up the tutorial.
        if (bid == 0 && !dd.myLocks.findRow("pos", pos) && !dd.mybuilds.findRow("pos", pos)) {
            qz.net->rpc(unlockLandRequest(pos), Mask::Clear);
        } else if (bid != 0 && pos > 0 && bid > 0) {
            onShowBuildsListNewbie(pos, bid);
        }
        goNextGuide();
        guide().ShowMaskLayer(true);
        guide().GuideCheck();
        return;
    }
    if (step.key == 2) {
        if (dd.cityLayer) makeEffects(step.mapPos, point);
        if (step.bid > 0) return moveToBuilding(step);
        // The step is not advanced here. The layer itself stays visible, so `claims` goes on
        // taking touches; `checkDelay` can end the step if its row has a `waitime`.
        if (lesson.end == Lesson::End::HoldAtPlot) {
            widgetHide(false);
            removeChildByTag(kBoxTag);
            return;
        }
        goNextGuide();
        guide().GuideCheck();
        return;
    }
    if (lesson.end == Lesson::End::GoldTasks) {
        goNextGuide();
        pop.onShowPopDialog(screen::goldActivity);
        return;
    }
    if (lesson.end == Lesson::End::Zombie) {
        auto* field = dynamic_cast<pveLayer*>(dd.pveLayer.get());
        // Without the zombie field the step stays where it is.
        if (!field) return;
        pop.onShowPopDialog(screen::pve, PveArgs{.zombie = lesson.zombie, .enemy = field->enemies()});
        goNextGuide();
        return;
    }
    // No check follows, unlike key 3: the cover goes up and the next step waits for a check made
    // elsewhere. A row without a plot does nothing here.
    if (step.mapPos > 0) {
        step.bid > 0 ? onShowBuildsListNewbie(step.mapPos, step.bid) : onShowBuildsList(step.mapPos);
        goNextGuide();
        guide().ShowMaskLayer(true);
    }
}

// Text, arrow and dim stay up between two tap-through steps, so that they do not blink: type 1 to
// type 1 with `waitime` 0 keeps them, with `waitime` 2 hides them. This is worked out before
// `stepEnded`, which changes the current step. The frame goes either way.
void StepLayer::goNextGuide() {
    if (!curGuidData) return;
    const int next = curGuidData->nextId;
    const GuideStep* following = guide().find(next);
    const bool keepUp =
        guideTypeOf(guide().step()) == 1 && following && following->guideType == 1 && following->waitime <= 0;
    if (!keepUp) widgetHide(false);
    guide().stepEnded(next);
    removeChildByTag(kBoxTag);
}

void StepLayer::checkDelay() {
    if (!_forWaiting) return;
    // The wait is the drawn step's: once the tutorial has moved past it, the end of a job moves nothing.
    if (!curGuidData || curGuidData->id != guide().step()) {
        _forWaiting = false;
        return;
    }
    const bool listShown = dd.buildingListWidget && dd.buildingListWidget->node().isVisible();
    // The lesson may send the wait's end to a step of its own, depending on whether the building
    // list is open; with no such jump the row's `nextId` follows.
    if (const auto jump = Lessons::waitingJump(guide().step(), listShown)) {
        guide().waitEnded(*jump);
    } else {
        goNextGuide();
    }
    _forWaiting = false;
}

void StepLayer::onSkip() {
    // If the layout did not load there is nothing to ask with, so the skip takes effect at once.
    if (!ui_besure) {
        guide().skip();
        return;
    }
    onShowSure(
        langString("警告"), langString("完成新手引导将获得一定的奖励，确定要跳过新手引导？"),
        [] {
            guide().skip();
            showEmulatorGiftNotice();
        },
        true, 2);
}

// Without the layout the call does nothing and `callback` is dropped. A second call replaces the
// first one's callback.
void StepLayer::onShowSure(const std::string& title, const std::string& text, std::function<void()> callback, bool icon,
                           int color) {
    if (!ui_besure) return;
    Widget& warning = ui_besure->child<Widget>("warning");
    warning.child<Widget>("cacel").setText("chu_label", langString("取消"));
    warning.child<Widget>("sure").setText("chu_label", langString("确定"));
    Widget& info = warning.child<Widget>("info");
    info.setText("label", title);
    info.setText("info", text);
    info.child("label").setColor(color == 1 ? Color{161, 175, 175} : Color{255, 0, 0});
    info.show("icon", icon);
    ui_besure->setVisible(true);
    const float height = director().screenSize().height;
    // The box sits a little above the middle: at y 740 on a screen 1280 high.
    warning.setPosition(director().screenSize().width / 2, height / 2 + 100);
    pop.showPopEffect(Effect::Zoom, warning);
    _callback = std::move(callback);
}

void StepLayer::onPopSure() {
    if (auto* layer = dynamic_cast<StepLayer*>(guide().stepLayer())) layer->ui_besure->setVisible(false);
    // The callback is moved out before it runs, so a second tap finds none. The local copy also
    // keeps it alive if the skip takes this layer down while it is running.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void StepLayer::onPopCancel() {
    if (ui_besure) ui_besure->setVisible(false);
}

}  // namespace qelt
