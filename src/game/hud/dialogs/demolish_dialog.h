// The two ways to tear a building down: at once with dynamite, or over time in the construction queue.
#pragma once

#include "game/hud/dialogs/sheet_dialog.h"
#include "state/action_codes.h"

namespace qelt {

class DemolishDialog : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"remove", "hudRemove", HudDepth::Dialog};

    DemolishDialog() : SheetDialog(CloseOrder::Remove) {}
    // Nothing for an empty plot.
    void onShowRemove(int pos);

private:
    void onCreate() override;
    void showDynamite();
    void send(BuildingActionCode action);

    int _pos = 0;
};

}  // namespace qelt
