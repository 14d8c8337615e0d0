/*
 * Restarts the game within the process: the connection goes first, then the state in `dd`, then
 * the screens, the back-key stack and the HUD, and last the progress scene appears.
 */
#include "framework/restart.h"

#include "framework/back_key.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/scene_switch.h"
#include "framework/upward/tutorial.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

void removeHud() {
    qz.restart = true;
    dd.hudState.worldid = 0;
    dd.hudState.unionid = 0;
    dd.hudState.queshow = false;
    hudLayers().root().removeFromParent();
    dd.mainUI.reset();
}

}  // namespace

void GameReStart() {
    clearNet();
    dd.inited = false;
    dd.initImages = false;
    tutorial().restart();
    dd.EvtSpreeATopup.clear();
    dd.KFRoomInfo.clear();
    dd.sites = {};  // the next login may be to another server
    dd.buildingListWidget.reset();

    pop.forgetScreens();
    clearBackEvent();
    // Without a HUD, `qz.restart` and `dd.hudState` keep the values they had.
    if (dd.mainUI) removeHud();
    scenes().showProgressScene();
}

}  // namespace qelt
