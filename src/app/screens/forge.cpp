// The blacksmith and its forge.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "framework/screens/items.h"
#include "game/view/buildings/equip/equipbuild_layer.h"
#include "game/view/buildings/equip/equipforge_layer.h"
#include "game/view/buildings/equip/equipmake_layer.h"

namespace qelt {

void addForgeScreens() {
    pop.add(screen::equipbuild, &equipbuildLayer::onShowEquipBuild, {.level = Level::Building});
    // Each opens over the one before it, and shows at once with its start a moment later.
    pop.add(screen::equipforge, &equipforgeLayer::onShowEquipForge, {.effect = Effect::ShortWait});
    pop.add(screen::equipmake, &equipmakeLayer::onShowEquipMake, {.effect = Effect::ShortWait});
}

}  // namespace qelt
