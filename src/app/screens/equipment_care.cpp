// The blacksmith's screens for what the player holds: the warehouse, the alloy inlay, fusion and crystal upgrade.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/view/equip/crystal_up_layer.h"
#include "game/view/equip/equipcompose_layer.h"
#include "game/view/equip/equipgem_layer.h"
#include "game/view/equip/warehouse_layer.h"

namespace qelt {

void addEquipmentCareScreens() {
    pop.add(screen::warehouse, &warehouseLayer::onShowWarehouseLayer, {.effect = Effect::Rise});
    pop.add(screen::equipcompose, &equipcomposeLayer::onShowEquipCompose,
            {.effect = Effect::ShortWait, .sheet = "equipcare"});
    pop.add(screen::equipgem, &equipgemLayer::onShowEquipGem, {.effect = Effect::ShortWait, .tag = 10009});
    pop.add(screen::crystalUp, &crystalUpLayer::onShowCrystalUpLayer, {.effect = Effect::Rise});
}

}  // namespace qelt
