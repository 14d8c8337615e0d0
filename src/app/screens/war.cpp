// The alliance's war: the joint-operations centre, the rally screen, and the strongholds.
#include "framework/screens/war.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "game/view/war/district_core.h"
#include "game/view/war/strong_tower.h"
#include "game/view/war/stronghold_info.h"
#include "game/view/war/stronghold_rules.h"
#include "game/view/war/stronghold_stores.h"
#include "game/view/war/war_house.h"
#include "game/view/war/warhouseinfo.h"

namespace qelt {

// warHouse sets only a level and the other rows set only an effect; what a row leaves out keeps
// its default.
void addWarScreens() {
    pop.add(screen::warHouse, &warHouse::onShowWarHouse, {.level = Level::Building});
    // The id and the class are both called warhouseinfo; the screen:: prefix tells them apart.
    pop.add(screen::warhouseinfo, &warhouseinfo::onShowWarInfo, {.effect = Effect::RiseAboveBar});
    pop.add(screen::StrongholdInfo, &StrongholdInfoLayer::onShowStrongholdInfo, {.effect = Effect::Fade});
    // EEX here and Ex in the last row are different ids with different classes, so mind the
    // spelling when editing either.
    pop.add(screen::StrongholdInfoEEX, &StrongholdInfoEEXLayer::onShowStrongholdInfoEEX, {.effect = Effect::Fade});
    pop.add(screen::StrongholdInfoShow, &StrongholdInfoShowLayer::onShowStrongholdInfoShow, {.effect = Effect::Fade});
    pop.add(screen::StrongTower, &StrongTowerLayer::onShowStrongTower, {.effect = Effect::Fade});
    pop.add(screen::StrongholdInfoEx, &StrongholdInfoEx::onShowStrongholdInfoEx, {.effect = Effect::Fade});
}

}  // namespace qelt
