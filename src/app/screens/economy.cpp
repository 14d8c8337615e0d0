// The screens of the buildings that make, keep and trade resources.
#include "framework/screens/economy.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "game/view/build/Alchemist/alchemist_layer.h"
#include "game/view/build/Alchemist/alchemist_skill_layer.h"
#include "game/view/build/ExchangeItem/exchange_item_layer.h"
#include "game/view/build/TrainingRoom/training_room_layer.h"
#include "game/view/build/bank/bank_layer.h"
#include "game/view/build/bank/bankpop_layer.h"
#include "game/view/build/baoKu/bao_ku_layer.h"
#include "game/view/build/cityUp/city_up_layer.h"
#include "game/view/build/res/production_panel.h"
#include "game/view/build/tec/tec_layer.h"

namespace qelt {

void addEconomyScreens() {
    pop.add(screen::tec, &tecLayer::onShowTec, {.level = Level::Building});
    pop.add(screen::res, &resLayer::onShowRes, {.level = Level::Building});
    pop.add(screen::home, &homeLayer::onShowHome, {.level = Level::Building});
    pop.add(screen::baoKu, &baoKuLayer::onShowBaoKu, {.level = Level::Building});
    pop.add(screen::bank, &bankLayer::onShowBank, {.level = Level::Building});
    pop.add(screen::bankpop, &bankpopLayer::onShowBankPop, {.effect = Effect::Fade});
    pop.add(screen::ExchangeItem, &ExchangeItemLayer::onShowExchangeItem,
            {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::TrainingRoom, &TrainingRoomLayer::onShowTrainingRoom,
            {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::Alchemist, &AlchemistLayer::onShowAlchemist, {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::AlchemistSkill, &AlchemistSkillLayer::onShowAlchemistSkill, {.effect = Effect::Fade});
    pop.add(screen::cityUp, &cityUpLayer::onShowCityUp, {.effect = Effect::Fade});
}

}  // namespace qelt
