// The screens of the buildings that make, heal and quarter troops.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "game/view/buildings/barrack/barrack_help_layer.h"
#include "game/view/buildings/barrack/barrack_layer.h"
#include "game/view/buildings/barrack/gcs_layer.h"
#include "game/view/buildings/embassy/embassy_layer.h"

namespace qelt {

// The three building screens share a level and leave their effect to the default, so a change to
// that default reaches all of them.
void addBarracksScreens() {
    pop.add(screen::barrack, &barrackLayer::onShowBarrack, {.level = Level::Building});
    pop.add(screen::gcs, &gcsLayer::onShowGCS, {.level = Level::Building});
    pop.add(screen::embassy, &embassyLayer::onShowEmbassy, {.level = Level::Building});
    // Opens at the level and with the effect of the buildings' level tables, not as the building
    // screens above do.
    pop.add(screen::barrackHelp, &barrackHelpLayer::onShowBarrackHelp,
            {.level = Level::Top, .effect = Effect::RiseAboveBar});
}

}  // namespace qelt
