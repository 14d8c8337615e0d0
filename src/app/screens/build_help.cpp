// The buildings' level tables.
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/build_help/build_help_layer.h"
#include "game/view/build_help/own_level_tables.h"

namespace qelt {

void addBuildHelpScreens() {
    // Makes the row that the level tables share, so that they differ only in their layout. A
    // change of level or effect here reaches all five.
    const auto table = [](const char* layout) {
        return ScreenRow{.layout = layout, .level = Level::Top, .effect = Effect::RiseAboveBar};
    };
    pop.add(screen::buildHelp, &buildHelpLayer::onShowBuildHelp, table("buildHelp"));
    // Four screens name the same layout, so an edit to it shows in each of them; only
    // `mainBaseHelp` has its own.
    pop.add(screen::embassy_help, &embassyHelpLayer::onShowEmbassyHelp, table("buildHelp"));
    pop.add(screen::hospitalHelp, &hospitalHelpLayer::onShowHospitalHelp, table("buildHelp"));
    pop.add(screen::warHouseHelp, &warHouseHelpLayer::onShowWarHouseHelp, table("buildHelp"));
    pop.add(screen::mainBaseHelp, &mainBaseHelpLayer::onShowMainBaseHelp, table("mainBaseHelp"));
}

}  // namespace qelt
