// A dialog that rises from the bottom of the screen. Its layout is a kit/sheet.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

class SheetDialog : public HudDialog {
public:
    using HudDialog::HudDialog;

protected:
    // An override calls it too.
    void onCreate() override;

    Widget& view() const { return child<Widget>("view"); }
    // Begins an opening, once the content is in place. One that shows already stays where it is.
    void rise();
    // For content that has just become higher: lets the top edge glide there, not jump.
    void settle(float growth);

private:
    float _restingY = 0;
};

}  // namespace qelt
