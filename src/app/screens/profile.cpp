// The rankings, the profiles and the settings.
#include "framework/screens/profile.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/profile/game_set_layer.h"
#include "game/view/profile/invitation_layer.h"
#include "game/view/profile/person_rank_layer.h"
#include "game/view/profile/power_layer.h"
#include "game/view/profile/scroll_select_layer.h"
#include "game/view/profile/uinfo_layer.h"

namespace qelt {

// Every row names its effect; only personRank and gameSet set a level as well, and the others take
// the default one.
void addProfileScreens() {
    pop.add(screen::personRank, &personRankLayer::onShowPersonRank,
            {.level = Level::Top, .effect = Effect::RiseAboveBar});
    pop.add(screen::powerInfo, &powerLayer::onShowPowerLayer, {.effect = Effect::RiseAboveBar});
    pop.add(screen::gameSet, &gameSetLayer::onShowGameSet, {.level = Level::Top, .effect = Effect::RiseAboveBar});
    // The id reads selectScroll but the class scrollSelectLayer, so a search for one spelling
    // misses the other.
    pop.add(screen::selectScroll, &scrollSelectLayer::onShowSelectScroll, {.effect = Effect::Fade});
    pop.add(screen::Invitation, &InvitationLayer::onShowInvitation, {.effect = Effect::Rise});
    // The id power2 opens uinfolayer through onShowNoUinfo, not powerLayer, which belongs to
    // powerInfo above.
    pop.add(screen::power2, &uinfolayer::onShowNoUinfo, {.effect = Effect::Rise});
}

}  // namespace qelt
