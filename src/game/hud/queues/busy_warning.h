// Shown in place of starting a job whose queue is taken: the job that holds it, and what can be done about that.
#pragma once

#include "game/hud/dialogs/sheet_dialog.h"
#include "native/net_table.h"
#include "state/enums.h"

namespace qelt {

class BusyWarning : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"sameWarning", "hudBusy", HudDepth::Dialog};

    BusyWarning() : SheetDialog(CloseOrder::SameWarning) {}

    // Asked about either builder, it shows the one who is done first.
    void onShowSameQue(QueueType type);
    // Every second. It closes when the job has gone.
    void showSameQueAction();

private:
    void onCreate() override;
    void showJob(ConstTableRow job);

    QueueType _type{};
};

}  // namespace qelt
