/*
 * Holds what HUD parts have in common: the slide to their resting place, the dialogs' way through
 * `pop`, and the lookup by type in the layer.
 */
#include "game/hud/hud_part.h"

#include "framework/popups.h"
#include "game/hud/city_ui_layer.h"
#include "state/dd.h"

namespace qelt {

void HudPart::slideHome(float fromY, float homeY, bool slideIn) {
    constexpr float kSlideSeconds = 1;
    // An unfinished slide would otherwise carry the part away from the position set next.
    stopAllActions();
    setPosition(position().x, slideIn ? fromY : homeY);
    if (slideIn) run(act::expoOut(act::moveTo(kSlideSeconds, {position().x, homeY})));
}

void HudDialog::open() {
    endOpening();
    pop.showPopEffect(Effect::None, *this);
}

void HudDialog::dismissNow() {
    pop.onCloseEffect(Effect::None, *this);
}

HudPart* findHudPart(const std::type_info& type) {
    const auto* layer = dynamic_cast<CityUILayer*>(dd.mainUI.get());
    return layer ? layer->findPart(type) : nullptr;
}

HudPart& addHudPart(const HudSlot& slot, Ref<HudPart> part) {
    return cityUI().addPart(slot, std::move(part));
}

}  // namespace qelt
