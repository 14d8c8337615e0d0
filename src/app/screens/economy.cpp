// The screens of the buildings that make, keep and trade resources.
#include "framework/screens/economy.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "game/view/buildings/Alchemist/alchemist_layer.h"
#include "game/view/buildings/Alchemist/alchemist_skill_layer.h"
#include "game/view/buildings/ExchangeItem/exchange_item_layer.h"
#include "game/view/buildings/TrainingRoom/training_room_layer.h"
#include "game/view/buildings/bank/bank_layer.h"
#include "game/view/buildings/bank/bankpop_layer.h"
#include "game/view/buildings/baoKu/bao_ku_layer.h"
#include "game/view/buildings/cityUp/city_up_layer.h"
#include "game/view/buildings/res/production_panel.h"
#include "game/view/buildings/tec/tec_layer.h"

namespace qelt {

// The rows come in three kinds: building screens that name only a level, top-level screens that
// rise, and screens that name only a fade. A new one should follow the kind it belongs to.
void addEconomyScreens() {
    pop.add(screen::tec, &tecLayer::onShowTec, {.level = Level::Building});
    pop.add(screen::res, &resLayer::onShowRes, {.level = Level::Building});
    pop.add(screen::home, &homeLayer::onShowHome, {.level = Level::Building});
    pop.add(screen::baoKu, &baoKuLayer::onShowBaoKu, {.level = Level::Building});
    pop.add(screen::bank, &bankLayer::onShowBank, {.level = Level::Building});
    // Unlike the bank itself, this one isn't at the building level: it names only its effect and
    // keeps the default level.
    pop.add(screen::bankpop, &bankpopLayer::onShowBankPop, {.effect = Effect::Fade});
    // This screen, the training room and the alchemist use `Rise`, which is a different effect
    // from the `RiseAboveBar` of other top-level screens.
    pop.add(screen::ExchangeItem, &ExchangeItemLayer::onShowExchangeItem,
            {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::TrainingRoom, &TrainingRoomLayer::onShowTrainingRoom,
            {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::Alchemist, &AlchemistLayer::onShowAlchemist, {.level = Level::Top, .effect = Effect::Rise});
    // Has an id and a row apart from the alchemist's, and fades at the default level where that
    // one rises at the top.
    pop.add(screen::AlchemistSkill, &AlchemistSkillLayer::onShowAlchemistSkill, {.effect = Effect::Fade});
    pop.add(screen::cityUp, &cityUpLayer::onShowCityUp, {.effect = Effect::Fade});
}

}  // namespace qelt
