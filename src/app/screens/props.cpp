// The item screen and the club's games.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/view/props/club_layer.h"
#include "game/view/props/lottery_layer.h"
#include "game/view/props/lotterypaid_layer.h"
#include "game/view/props/prop_shop_layer.h"

namespace qelt {

void addPropScreens() {
    pop.add(screen::propShop, &PropShopLayer::onShowShop, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    // The wheels and the slot machine close it as they open.
    pop.add(screen::club, &clubLayer::onShowClubLayer, {.level = Level::Top, .effect = Effect::Rise});
    pop.add(screen::lottery, &lotteryLayer::onShowLottery, {.level = Level::Stacked, .effect = Effect::Rise});
    pop.add(screen::lotterypaid, &lotterypaidLayer::onShowLotteryPaid,
            {.layout = "LotteryPaid", .level = Level::Stacked, .effect = Effect::Rise});
}

}  // namespace qelt
