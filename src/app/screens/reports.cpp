#include "framework/screens/war.h"

#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/battle/result_layer.h"
#include "game/view/report/fight_compare_layer.h"
#include "game/view/report/fight_rep_layer.h"
#include "game/view/report/fight_show_others_layer.h"
#include "game/view/report/rep_view_layer.h"
#include "game/view/report/scout_rep_layer.h"

namespace qelt {

// They open over the mailbox and over each other, never in its place.
void addReportScreens() {
    pop.add(screen::fightRep, &fightRepLayer::onShowFightRep, {.effect = Effect::Rise});  // the whole height
    pop.add(screen::fightCompare, &fightCompareLayer::onShowFightCompare, {.effect = Effect::FromRight});
    pop.add(screen::repView, &repViewLayer::onShowRepView, {.effect = Effect::Rise});     // the whole height
    pop.add(screen::scoutRep, &scoutRepLayer::onShowScoutRep, {.effect = Effect::Rise});  // the whole height
    pop.add(screen::fightShowOthers, &fightShowOthersLayer::onShowfightShowOthers, {.effect = Effect::FromRight});
    // Inside the battle replay, which fades it in itself.
    pop.add(screen::result, &resultLayer::onShowPvpResult, {.layout = "battle/result", .level = Level::Child});
}

}  // namespace qelt
