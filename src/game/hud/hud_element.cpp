/*
 * Gives HUD elements their shared slide and dialogs their opening and closing through `pop`, and
 * finds or adds elements in the HUD layer.
 */
#include "game/hud/hud_element.h"

#include "framework/popups.h"
#include "game/hud/city_ui_layer.h"
#include "state/dd.h"

namespace qelt {

void HudElement::slideHome(float fromY, float homeY, bool slideIn) {
    constexpr float kSlideSeconds = 1;
    stopAllActions();
    setPosition(position().x, slideIn ? fromY : homeY);
    if (slideIn) run(act::expoOut(act::moveTo(kSlideSeconds, {position().x, homeY})));
}

void HudDialog::open() {
    // Ends any opening still in progress, so that a repeated call starts a new one.
    endOpening();
    pop.showPopEffect(Effect::None, *this);
}

void HudDialog::dismissNow() {
    pop.onCloseEffect(Effect::None, *this);
}

HudElement* findHudElement(const std::type_info& type) {
    // The cast also yields null for a null pointer, so a missing HUD needs no check of its own.
    const auto* layer = dynamic_cast<CityUILayer*>(dd.mainUI.get());
    return layer ? layer->findElement(type) : nullptr;
}

HudElement& addHudElement(const HudSlot& slot, Ref<HudElement> element) {
    return cityUI().addElement(slot, std::move(element));
}

}  // namespace qelt
