/*
 * Registers the map, collecting and skin screens with the popup registry, one row for each id.
 */
#include "framework/screens/world.h"

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/world/change_skin_layer.h"
#include "game/view/world/col_pop_layer.h"
#include "game/view/world/collect_layer.h"
#include "game/view/world/map_npc_layer.h"
#include "game/view/world/wmp_layer.h"

namespace qelt {

void addWorldScreens() {
    pop.add(screen::mapNpc, &mapnpcLayer::onShowMapNpc, {.effect = Effect::Fade});
    pop.add(screen::worldmap, &wmpLayer::onShowWmp, {.effect = Effect::Fade});
    // Unlike the other rows here, this one turns backKey off.
    pop.add(screen::colPop, &colPopLayer::onShowColPop, {.effect = Effect::Fade, .backKey = false});
    // The one row here with a level of its own; the rest take the default.
    pop.add(screen::collect, &collectLayer::onShowCollect, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    pop.add(screen::changeSkin, &changeSkinLayer::onShowchangeSkin, {.effect = Effect::FromRight});
}

}  // namespace qelt
