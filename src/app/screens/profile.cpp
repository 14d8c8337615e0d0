// The rankings, the profiles and the settings.
#include "framework/screens/profile.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/profile/person_rank_layer.h"

namespace qelt {

void addProfileScreens() {
    pop.add(screen::personRank, &personRankLayer::onShowPersonRank,
            {.level = Level::Top, .effect = Effect::RiseAboveBar});
}

}  // namespace qelt
