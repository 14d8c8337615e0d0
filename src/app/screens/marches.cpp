// The screens that show troops: the player's roll, one troop of theirs, and those of others on their way here.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "game/view/army/army_info_layer.h"
#include "game/view/buildings/tower/tower_info_layer.h"
#include "game/view/buildings/tower/tower_layer.h"
#include "game/view/gatherd/gatherd_layer.h"

namespace qelt {

void addMarchScreens() {
    pop.add(screen::gatherd, &gatherdLayer::onShowGatherdLayer, {.effect = Effect::Fade});
    pop.add(screen::armyInfo, &armyInfoLayer::onShowArmyInfo, {.effect = Effect::Fade});
    pop.add(screen::tower, &towerLayer::onShowTower, {.level = Level::Building});
    pop.add(screen::towerinfo, &towerInfoLayer::onShowTowerInfo, {.effect = Effect::Fade});
}

}  // namespace qelt
