// The calls that the HUD passes on to the building menu, its child "builds".
#include "framework/popups.h"
#include "game/city/open_plot.h"
#include "game/hud/city_ui_layer.h"
#include "game/view/buildings/builds_list_layer.h"

namespace qelt {

void CityUILayer::onShowBuildsList(int pos) {
    qelt::onShowBuildsList(pos);
}

void CityUILayer::closeBuilds() {
    if (auto* menu = findHudElement<buildsListLayer>()) pop.onCloseEffect(Effect::SlowRiseAboveBar, *menu);
}

void CityUILayer::closeBuildsNow() {
    if (auto* menu = findHudElement<buildsListLayer>()) menu->closeNow();
}

}  // namespace qelt
