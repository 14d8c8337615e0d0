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
    // As rise, for a box that comes up from a given depth under its place at an even pace.
    void riseBy(float drop);
    // For content that has just become higher: lets the top edge glide there, not jump.
    void settle(float growth);

private:
    // Shows it at its place; true when it was hidden, so that it should rise there.
    bool openAtRest();

    float _restingY = 0;
};

}  // namespace qelt
