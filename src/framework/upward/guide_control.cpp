/*
 * Keeps the tutorial's state and passes calls on to the step's layer while one is set. `init`
 * marks the tutorial as over and works out `curId` from the player's stored step. As long as
 * `_isOver` stays true, `checkNextGuide`, `ShowMaskLayer` and the finishing branch of `GuideCheck`
 * do nothing. `guide()` makes the instance in `dd.guide` on first use.
 */
#include "framework/upward/guide_control.h"

#include "engine/scene/node.h"
#include "framework/upward/hud.h"
#include "state/dd.h"

namespace qelt {

bool GuideControl::init() {
    _inGuide = false;
    _isOver = true;
    // Only the intro, which the city plays itself, can still be due.
    const Long stored = dd.myinfo ? dd.myinfo["newbie"] : kSkipped;
    // A stored 0 or 1 gives 1; a stored 2 or -999 gives -999, as does a client without `myinfo`.
    curId = stored == kSkipped || stored > kFirstStep ? kSkipped : kFirstStep;
    return _isOver;
}

bool GuideControl::GuideCheck(std::optional<int> /*pos*/) {
    if (!_isOver && curId == kFinished) {
        stopGuide();
        // Has to come before `_isOver` is set: `ShowMaskLayer` ignores calls once the tutorial is
        // over, and the mask would stay up.
        ShowMaskLayer(false);
        _isOver = true;
    }
    return false;
}

void GuideControl::checkNextGuide() {
    // The exchange uses the touch up, so one touch moves the tutorial on by one step at most.
    if (_isOver || !std::exchange(isButtonClick, false)) return;
    goNextGuide();
    ShowMaskLayer(true);
}

void GuideControl::stopGuide() {
    if (!_curGuideLayer) return;
    std::exchange(_curGuideLayer, nullptr)->node().removeFromParent();
    _inGuide = false;
}

bool GuideControl::isStepShowing() const {
    return _curGuideLayer && _curGuideLayer->node().isVisible();
}

void GuideControl::checkDelay() {
    if (_curGuideLayer) _curGuideLayer->checkDelay();
}

void GuideControl::goNextGuide() {
    if (_curGuideLayer) _curGuideLayer->goNextGuide();
}

void GuideControl::ShowMaskLayer(bool shown) {
    if (!_isOver) ShowMaskLayerEx(shown);
}

void GuideControl::ShowMaskLayerEx(bool shown) {
    _masked = shown && dd.mainUI;
}

void GuideControl::ShowBeautyOnce(const std::string& text, std::function<void()> onTouch) {
    hud().onShowSure({.title = {}, .text = text, .onConfirm = std::move(onTouch), .buttons = SureButtons::OkOnly});
}

GuideControl& guide() {
    if (!dd.guide) dd.guide = std::make_shared<GuideControl>();
    return *dd.guide;
}

bool canShowHandArrow() {
    return !guide().isMaskShowing() && !guide().isStepShowing();
}

}  // namespace qelt
