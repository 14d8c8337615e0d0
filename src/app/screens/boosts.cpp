// The resource overview and the list of boosts.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/boosts/buffs_layer.h"
#include "game/view/boosts/resources_layer.h"

namespace qelt {

void addBoostScreens() {
    const ScreenRow row{.level = Level::Top, .effect = Effect::RiseAboveBar};
    pop.add(screen::resources, &resourcesLayer::onShowResources, row);
    pop.add(screen::buffs, &buffsLayer::onShowBUFFS, row);
}

}  // namespace qelt
