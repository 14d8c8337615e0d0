// The screens of an alliance's members.
#include "framework/screens/alliance.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/transport/transport_info_layer.h"
#include "game/view/transport/transport_layer.h"
#include "game/view/union/christmas_tree_layer.h"
#include "game/view/union/no_union_layer.h"
#include "game/view/union/shop/union_shop_layer.h"
#include "game/view/union/union_diplomacy_layer.h"
#include "game/view/union/union_gift_layer.h"
#include "game/view/union/union_help_layer.h"
#include "game/view/union/union_history_layer.h"
#include "game/view/union/union_info_layer.h"
#include "game/view/union/union_inner_rank_layer.h"
#include "game/view/union/union_layer.h"
#include "game/view/union/union_member_layer.h"
#include "game/view/union/union_message_layer.h"
#include "game/view/union/union_option_layer.h"
#include "game/view/union/union_rank_layer.h"
#include "game/view/union/union_tec_layer.h"

namespace qelt {

// Ties each alliance screen's id to the function that shows it. A new screen needs its row here as
// well as its id and its layer.
void addAllianceScreens() {
    // The id ends in an underscore because `union` is a C++ keyword. This row and that of
    // `noUnion` share a level and an effect, so the two open alike whether or not the player has
    // an alliance.
    pop.add(screen::union_, &unionLayer::onShowUnion, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    pop.add(screen::unionMember, &unionMemberLayer::onShowUnionMember, {.effect = Effect::Fade});
    pop.add(screen::unionOption, &unionOptionLayer::onShowUnionOption, {.effect = Effect::Fade});
    // The layer's name doesn't follow the id here: searching for `unionMessageLayer` won't find
    // it.
    pop.add(screen::unionMessage, &umessageLayer::onShowUnionMessage, {.effect = Effect::Fade});
    pop.add(screen::unionInnerRank, &unionInnerRankLayer::onShowUnionInnerRank, {.effect = Effect::Fade});
    pop.add(screen::unionHistory, &unionHistoryLayer::onShowUnionHistory, {.effect = Effect::Fade});
    // The shop, like the diplomacy and rank screens, names only its level, so its effect is the
    // default of `ScreenRow`.
    pop.add(screen::unionShop, &UnionShopLayer::onShowUnionShop, {.level = Level::Child});
    pop.add(screen::unionDiplomacy, &unionDiplomacyLayer::onShowUnionDiplomacy, {.level = Level::Child});
    // Of the four rows at the child level, only this one also chooses an effect.
    pop.add(screen::unionGift, &unionGiftLayer::onShowUnionGiftLayer, {.level = Level::Child, .effect = Effect::Rise});
    pop.add(screen::unionTec, &unionTecLayer::onShowUnionTec, {.effect = Effect::Fade});
    // Besides its level and effect, this row sets `prebuilt`, which no other row here does.
    pop.add(screen::noUnion, &noUnionLayer::onShowNoUnion,
            {.level = Level::Top, .effect = Effect::RiseAboveBar, .prebuilt = true});
    // Not to be confused with `unionInnerRank` above, which has its own layer and opens with a
    // fade at the default level.
    pop.add(screen::unionRank, &unionRankLayer::onShowUnionRank, {.level = Level::Child});
    pop.add(screen::unionHelp, &unionHelpLayer::onShowUnionHelp, {.effect = Effect::Fade});
    pop.add(screen::unionInfo, &unionInfoLayer::onShowUnionInfoLayer, {.effect = Effect::Fade});
    pop.add(screen::transport, &transportLayer::onShowTransportLayer, {.effect = Effect::Fade});
    // The only row here that zooms; the plain transport screen before it fades.
    pop.add(screen::transportInfo, &transportInfoLayer::onShowTransportInfo, {.effect = Effect::Zoom});
    pop.add(screen::ChristmasTree, &ChristmasTreeLayer::onShowChristmasTree, {.effect = Effect::Fade});
}

}  // namespace qelt
