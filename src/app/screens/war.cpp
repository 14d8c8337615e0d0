// The alliance's war: the joint-operations centre and the rally screen.
#include "framework/screens/war.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "game/view/war/war_house.h"
#include "game/view/war/warhouseinfo.h"

namespace qelt {

void addWarScreens() {
    pop.add(screen::warHouse, &warHouse::onShowWarHouse, {.level = Level::Building});
    pop.add(screen::warhouseinfo, &warhouseinfo::onShowWarInfo, {.effect = Effect::Rise2});
}

}  // namespace qelt
