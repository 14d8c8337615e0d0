// The calls that the HUD passes on to the building menu, its child "builds".
#include "framework/not_yet_available.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "game/hud/city_ui_layer.h"

namespace qelt {

void CityUILayer::onShowBuildsList(int) {
    notYetAvailable("builds");
}

void CityUILayer::closeBuilds() {
    if (Node* menu = findChild("builds")) pop.onCloseEffect(Effect::SlowRiseAboveBar, *menu);
}

void CityUILayer::closeBuildsNow() {
    BuildingMenu* menu = buildingMenu();
    if (!menu) return;
    menu->endHosting();
    menu->node().setVisible(false);
}

}  // namespace qelt
