#include "app/scenes.h"

#include "framework/upward/scene_switch.h"
#include "game/progress/progress.h"

namespace qelt {

void installScenes() {
    scenes().showProgressScene = showProgressScene;
}

}  // namespace qelt
