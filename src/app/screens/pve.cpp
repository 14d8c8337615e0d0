/*
 * Registers the pve screen with the popup registry, with backKey switched off explicitly.
 */
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "game/view/pve/pve_ui_layer.h"

namespace qelt {

void addPveScreens() {
    pop.add(screen::pve, &pveUILayer::onShowPve, {.effect = Effect::Fade, .backKey = false});
}

}  // namespace qelt
