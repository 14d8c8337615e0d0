/*
 * Lets other screens use the queue dialogs without knowing the classes behind them.
 */
#include "game/hud/queue_dialogs.h"

#include "framework/kept_by.h"
#include "game/hud/queues/busy_warning.h"
#include "game/hud/queues/speed_up_dialog.h"
#include "state/dd.h"

namespace qelt {

bool haveSameQue(QueueType type) {
    return bool(dd.mylists.findRow("type", type));
}

void onShowSameQue(QueueType type) {
    hudElement<BusyWarning>().onShowSameQue(type);
}

void onShowBuyTime(Node& owner, QueueType type, std::function<void()> onPaid) {
    hudElement<SpeedUpDialog>().onShowBuyTime(type, keptBy(owner, std::move(onPaid)));
}

bool isSpeedUpShowing() {
    // This looks the dialog up and may find none, and one that is found may be hidden, so both are
    // tested.
    const SpeedUpDialog* dialog = findHudElement<SpeedUpDialog>();
    return dialog && dialog->isShown();
}

}  // namespace qelt
