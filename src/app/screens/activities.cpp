#include "app/screens/screens.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "game/view/activity/activity_hub_layer.h"

namespace qelt {

void addActivityScreens() {
    pop.add(screen::Activityshou, &ActivityshouLayer::onShowActivityshou,
            {.level = Level::Top, .effect = Effect::Fade});
}

}  // namespace qelt
