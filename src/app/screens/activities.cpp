/*
 * Registers the activity screens with `pop`. Each call ties a screen's id to the layer function
 * that shows it and to a row saying how it opens. Fields that a row leaves out keep the defaults
 * of `ScreenRow`.
 */
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "game/view/activity/activity_hub_layer.h"
#include "game/view/activity/climb_layer.h"
#include "game/view/activity/compose_layers.h"
#include "game/view/activity/event_entry_layer.h"
#include "game/view/activity/festival_layer.h"
#include "game/view/activity/level_target_layer.h"
#include "game/view/activity/ranked_activity_layer.h"
#include "game/view/activity/rebate_layer.h"
#include "game/view/activity/xmas_tower_layer.h"

namespace qelt {

void addActivityScreens() {
    // The one row here that names a level. Designated fields must follow the order of their
    // declaration, so `.level` has to stand before `.effect` or the row won't compile.
    pop.add(screen::Activityshou, &ActivityshouLayer::onShowActivityshou,
            {.level = Level::Top, .effect = Effect::Fade});
    pop.add(screen::Activitynei, &ActivityneiLayer::onShowActivitynei, {.effect = Effect::Fade});
    pop.add(screen::hechengJump, &hechengJumpLayer::onShowhechengJump, {.effect = Effect::Fade});
    pop.add(screen::hechengex, &hechengexLayer::onShowhechengex, {.effect = Effect::Fade});
    pop.add(screen::ActiveInfo, &ActiveInfoLayer::onShowActiveInfo, {.effect = Effect::Fade});
    pop.add(screen::ActiveUse, &ActiveUseLayer::onShowActiveUse, {.effect = Effect::Fade});
    // Activitynei, ActivityneiEx and ActivityneiExx are three separate screens whose names differ
    // only at the end, so check the suffix in both the id and the layer when changing a row.
    pop.add(screen::ActivityneiEx, &ActivityneiExLayer::onShowActivityneiEx, {.effect = Effect::Fade});
    pop.add(screen::towerfight, &towerfightLayer::onShowtowerfight, {.effect = Effect::Fade});
    pop.add(screen::TowerXmas, &TowerXmasLayer::onShowTowerXmas, {.effect = Effect::Fade});
    pop.add(screen::ActivityneiExx, &ActivityneiExxLayer::onShowActivityneiExx, {.effect = Effect::Fade});
}

}  // namespace qelt
