#include "framework/back_key.h"

#include "framework/notifications.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/tutorial.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

bool isAnyPanelShowing() {
    for (const Level level : {Level::Building, Level::Child, Level::Top, Level::Stacked}) {
        if (pop.isLevelShowing(level)) return true;
    }
    // The menu's list of buildings is a page like any other, though no screen is hosted on it.
    BuildingMenu* menu = buildingMenu();
    return menu && menu->node().isVisible();
}

void askToQuit() {
    addPush();
    platform_showDialog(langString("退出游戏"), langString("确定要现在退出游戏吗？"), DialogCode::QuitOrCancel);
}

}  // namespace

Subscription regeditBackEvent(std::function<void()> handler) {
    const auto entry = std::make_shared<std::function<void()>>(std::move(handler));
    dd.onCallBack.push_back(entry);
    return Subscription([weak = std::weak_ptr(entry)] {
        if (const auto mine = weak.lock()) std::erase(dd.onCallBack, mine);
    });
}

void passOnBackKey() {
    if (dd.onCallBack.empty()) return;
    const auto newest = dd.onCallBack.back();
    (*newest)();
}

void clearBackEvent() {
    dd.onCallBack.clear();
}

void onReleasKey() {
    if (!dd.currentLayer || !dd.mainUI) return;
    if (tutorial().takesBackKey()) return;
    if (BuildingMenu* menu = buildingMenu(); menu && menu->isSlidingIn()) return;
    if (dialogs().closePublic()) return;

    if (dd.onCallBack.empty() || !isAnyPanelShowing()) {
        // A ring of the world map is no screen, but a player who opened one expects the key to close it first.
        if (isCurrentScene(SceneKind::World) && dd.worldLayer && dd.worldLayer->closeMenuOnBack()) return;
        return askToQuit();
    }
    const auto newest = dd.onCallBack.back();  // kept alive: it usually removes itself
    (*newest)();
}

}  // namespace qelt
