// The item screen and the club's games.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/view/props/prop_shop_layer.h"

namespace qelt {

void addPropScreens() {
    pop.add(screen::propShop, &PropShopLayer::onShowShop, {.level = Level::Top, .effect = Effect::RiseAboveBar});
}

}  // namespace qelt
