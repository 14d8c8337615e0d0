// The HUD's bottom bar: the six menu tabs, the chat button and the switch between city and world.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

class CheckBox;

class BottomBar : public HudElement {
public:
    static constexpr HudSlot kSlot{"bottom", "hudBottom", HudDepth::BottomBar};

    // Leaves only `sender` marked, and closes the mail reader.
    void unSelectBtns(CheckBox* sender = nullptr);
    void canTouchSelectBtns();
    void scrollTabsHome();
    void showBadges();

private:
    struct MenuTab;

    void onCreate() override;
    void onShow(SceneKind scene, bool slideIn) override;

    static const std::vector<MenuTab>& menuTabs();
    CheckBox& button(const MenuTab& tab) const;
    void tabTouched(const MenuTab& tab, TouchPhase phase);
};

}  // namespace qelt
