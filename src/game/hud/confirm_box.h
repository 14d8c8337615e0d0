// The box that asks before something is done. There is one: a new question replaces the one on show.
#pragma once

#include "framework/upward/dialogs.h"
#include "game/hud/hud_element.h"

namespace qelt {

class ConfirmBox : public HudDialog {
public:
    static constexpr HudSlot kSlot{"besure", "hudConfirm", HudDepth::Confirm};

    ConfirmBox() : HudDialog(CloseOrder::Sure) {}

    void onShowSure(Sure box);
    // The back key: a question over a screen goes before the screen does, as its Cancel.
    void dismiss() override { onPopCancel(); }

private:
    void showButtons(const Sure& box);
    void onPopSure();
    void onPopCancel() { setVisible(false); }

    std::function<void()> _callback;
};

}  // namespace qelt
