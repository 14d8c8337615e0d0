#include "app/scenes.h"

#include "framework/upward/scene_switch.h"
#include "game/hud/city_ui_layer.h"
#include "game/progress/progress.h"

namespace qelt {

void installScenes() {
    scenes().showProgressScene = showProgressScene;
    scenes().addCityUI = addCityUI;
    scenes().aycnImageLoading = aycnImageLoading;
}

}  // namespace qelt
