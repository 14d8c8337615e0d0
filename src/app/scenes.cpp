/*
 * Fills the table through which lower layers start scenes, add the HUD and prepare pictures, so
 * that they needn't include the game's layers themselves.
 */
#include "app/scenes.h"

#include "framework/upward/scene_switch.h"
#include "game/battle/battle_layer.h"
#include "game/city/city_layer.h"
#include "game/hud/hud_entry.h"
#include "game/progress/progress.h"
#include "game/pve/pve_layer.h"
#include "game/world/world_ui_layer.h"

namespace qelt {

void installScenes() {
    scenes().showProgressScene = showProgressScene;
    scenes().addCityUI = addCityUI;
    scenes().aycnImageLoading = aycnImageLoading;
    scenes().runWorldScene = runWorldScene;
    scenes().runCityScene = runCityScene;
    scenes().runPveScene = runPveScene;
    // The report comes by value and is moved on, so this extra step doesn't copy the shared
    // pointer again.
    scenes().runBattleScene = [](std::shared_ptr<const FightReport> report) { runBattleScene(std::move(report)); };
    scenes().prepareCity = prepareCityPictures;
    scenes().prepareWorld = prepareWorldPictures;
    scenes().prepareBattle = prepareBattlePictures;
}

}  // namespace qelt
