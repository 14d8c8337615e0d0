// The toast, and the way a server's result code reaches the player.
#pragma once

#include "framework/upward/toasts.h"
#include "game/hud/hud_element.h"

namespace qelt {

class Tips : public HudElement {
public:
    static constexpr HudSlot kSlot{"warning_1", "hudTips", HudDepth::Toast};

    void onShowTips(const std::string& text, TipStyle style, float seconds);

private:
    void onCreate() override;
};

// What `Toasts::onShowCodeTips` does: the toast of the code's text, or for want of gold the box that offers the top-up
// store. Everywhere outside the HUD says `refuse` or `offerTopUp` (`framework/upward/toasts.h`).
void showCodeTips(Code code);

}  // namespace qelt
