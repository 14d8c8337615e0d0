// The screens of an alliance's members.
#include "framework/screens/alliance.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/union/no_union_layer.h"
#include "game/view/union/union_help_layer.h"
#include "game/view/union/union_history_layer.h"
#include "game/view/union/union_info_layer.h"
#include "game/view/union/union_inner_rank_layer.h"
#include "game/view/union/union_layer.h"
#include "game/view/union/union_member_layer.h"
#include "game/view/union/union_message_layer.h"
#include "game/view/union/union_option_layer.h"
#include "game/view/union/union_rank_layer.h"

namespace qelt {

void addAllianceScreens() {
    pop.add(screen::union_, &unionLayer::onShowUnion, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    pop.add(screen::unionMember, &unionMemberLayer::onShowUnionMember, {.effect = Effect::Fade});
    pop.add(screen::unionOption, &unionOptionLayer::onShowUnionOption, {.effect = Effect::Fade});
    pop.add(screen::unionMessage, &umessageLayer::onShowUnionMessage, {.effect = Effect::Fade});
    pop.add(screen::unionInnerRank, &unionInnerRankLayer::onShowUnionInnerRank, {.effect = Effect::Fade});
    pop.add(screen::unionHistory, &unionHistoryLayer::onShowUnionHistory, {.effect = Effect::Fade});
    pop.add(screen::noUnion, &noUnionLayer::onShowNoUnion,
            {.level = Level::Top, .effect = Effect::RiseAboveBar, .prebuilt = true});
    pop.add(screen::unionRank, &unionRankLayer::onShowUnionRank, {.level = Level::Child});
    pop.add(screen::unionHelp, &unionHelpLayer::onShowUnionHelp, {.effect = Effect::Fade});
    pop.add(screen::unionInfo, &unionInfoLayer::onShowUnionInfoLayer, {.effect = Effect::Fade});
}

}  // namespace qelt
