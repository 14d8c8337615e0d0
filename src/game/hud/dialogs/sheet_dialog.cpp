/*
 * Places a sheet above the bottom edge and moves it up. openAtRest sets its depth and place and
 * tells whether it was hidden; rise and riseBy move it just in that case. The tutorial is checked
 * when a movement ends, once the buttons are where they will stay.
 */
#include "game/hud/dialogs/sheet_dialog.h"

#include "framework/popups.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/tutorial.h"

namespace qelt {

void SheetDialog::onCreate() {
    onTap("view/close", [this] { dismiss(); });
}

namespace {

constexpr float kRiseSeconds = 0.5F;

}  // namespace

void SheetDialog::rise() {
    // The resting height cancels out: at rest on 80 with a height of 600, the drop is 680 and the
    // start is 80 - 680 = -600.
    if (openAtRest()) settle(_restingY + view().size().height);
}

void SheetDialog::riseBy(float drop) {
    if (!openAtRest()) return;
    Widget& box = view();
    box.setPosition(0, _restingY - drop);
    box.run(act::sequence(act::moveTo(kRiseSeconds, {0, _restingY}), act::call([] { tutorial().GuideCheck(); })));
}

bool SheetDialog::openAtRest() {
    // It lies over its opener, but otherwise under the stacked screens, such as the store that it may lead to.
    const bool overStacked = pop.isLevelShowing(Level::Stacked);
    setZOrder(int(overStacked ? HudDepth::Dialog : HudDepth::Pop3));
    const bool barIsCovered = overStacked && !pop.isLevelShowing(Level::Building);
    _restingY = barIsCovered ? 0 : HudBars::kBottomBarHeight;

    const bool wasShowing = isVisible();
    open();
    // Stops a rise that is still under way, which would go on moving the sheet after it is placed.
    view().stopAllActions();
    view().setPosition(0, _restingY);
    return !wasShowing;
}

void SheetDialog::settle(float growth) {
    Widget& box = view();
    box.stopAllActions();
    box.setPosition(0, _restingY - growth);
    box.run(act::sequence(act::expoOut(act::moveTo(kRiseSeconds, {0, _restingY})),
                          act::call([] { tutorial().GuideCheck(); })));
}

}  // namespace qelt
