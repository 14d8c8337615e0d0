// One recipe: the item that it makes, and the materials that it takes against those the player holds.
#pragma once

#include "game/hud/dialogs/sheet_dialog.h"

namespace qelt {

class SynthesisDialog : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"hecheng", "hudHecheng", HudDepth::Dialog};

    SynthesisDialog() : SheetDialog(CloseOrder::Synthesis) {}
    void showHeChengView(int recipe);

private:
    void onCreate() override;
    void onHeChengPopSure();

    int _recipe = 0;
};

}  // namespace qelt
