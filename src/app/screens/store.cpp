// The top-up store, the paid offers and VIP.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/charge/card_layer.h"
#include "game/view/charge/charge_layer.h"
#include "game/view/charge/game_star_layer.h"
#include "game/view/charge/gifts_layer.h"
#include "game/view/charge/restricted_gift_layer.h"
#include "game/view/charge/sdchong_layer.h"
#include "game/view/charge/surprise_recharge_layer.h"
#include "game/view/charge/vip_layer.h"

namespace qelt {

// Only vip sets a level; the other rows give just an effect and leave everything else at its
// default.
void addStoreScreens() {
    pop.add(screen::charge, &chargeLayer::onShowChargeLayer, {.effect = Effect::Rise});
    pop.add(screen::card, &cardLayer::onShowCardLayer, {.effect = Effect::Rise});
    // Of the rows here, this one and SurpriseRecharge use Zoom.
    pop.add(screen::gameStar, &gameStarLayer::onShowGameStar, {.effect = Effect::Zoom});
    pop.add(screen::gifts, &giftsLayer::onShowGifts, {.effect = Effect::Fade});
    // The options type declares level before effect, so the initializers must keep this order to
    // compile.
    pop.add(screen::vip, &vipLayer::onShowVipLayer, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    pop.add(screen::RestrictedGift, &RestrictedGiftLayer::onShowRestrictedGiftLayer, {.effect = Effect::Rise});
    // The function is spelt onShowsdchong, without the capital that follows onShow in the other
    // rows.
    pop.add(screen::sdchong, &sdchongLayer::onShowsdchong, {.effect = Effect::Rise});
    pop.add(screen::SurpriseRecharge, &SurpriseRechargeLayer::onShowSurpriseRecharge, {.effect = Effect::Zoom});
}

}  // namespace qelt
