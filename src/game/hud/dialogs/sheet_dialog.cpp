#include "game/hud/dialogs/sheet_dialog.h"

#include "framework/popups.h"
#include "framework/upward/guide_control.h"
#include "framework/upward/hud.h"

namespace qelt {

void SheetDialog::onCreate() {
    onTap("view/close", [this] { dismiss(); });
}

void SheetDialog::rise() {
    // It lies over its opener, but otherwise under the stacked screens, such as the store that it may lead to.
    const bool overStacked = pop.isLevelShowing(Level::Stacked);
    setZOrder(int(overStacked ? HudDepth::Dialog : HudDepth::Pop3));
    const bool barIsCovered = overStacked && !pop.isLevelShowing(Level::Building);
    _restingY = barIsCovered ? 0 : Hud::kBottomBarHeight;

    const bool wasShowing = isVisible();
    open();
    if (!wasShowing) return settle(_restingY + view().size().height);
    view().stopAllActions();
    view().setPosition(0, _restingY);
}

void SheetDialog::settle(float growth) {
    constexpr float kSeconds = 0.5F;
    Widget& box = view();
    box.stopAllActions();
    box.setPosition(0, _restingY - growth);
    box.run(
        act::sequence(act::expoOut(act::moveTo(kSeconds, {0, _restingY})), act::call([] { guide().GuideCheck(); })));
}

}  // namespace qelt
