/*
 * Opens and closes the menus over the world map around one shared selection, `_cache`. A request
 * by id first closes what is open, then shows the cell from the map's own record or asks the
 * server for it. The closing paths look HUD elements up without building them, so they also work
 * when some were never opened.
 */
#include "game/world/world_control.h"

#include "framework/net_layer.h"
#include "game/world/menus/action_menu.h"
#include "game/world/menus/detail_views.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Those that have been built.
std::vector<DetailView*> detailViews() {
    std::vector<DetailView*> views{findHudElement<GatheringDetail>(), findHudElement<OwnerDetail>(),
                                   findHudElement<PlainDetail>()};
    // A view not built yet is found as null; with those gone, callers may use every entry
    // unchecked.
    std::erase(views, nullptr);
    return views;
}

void stopGatheringProgress() {
    if (auto* view = findHudElement<GatheringDetail>()) view->stopProgress();
}

}  // namespace

WorldControl& worldControl() {
    if (!dd.worldControl) dd.worldControl = std::make_shared<WorldControl>();
    return *dd.worldControl;
}

void WorldControl::init() {
    hudElement<ActionMenu>();  // before the detail views, so that they lie above it
}

int WorldControl::terrainOf(int cid) const {
    return _worldUILayer->map().getMapResIndex(cid);
}

void WorldControl::showGid(Id id, bool istroop) {
    // The steps below go through `_worldUILayer`, which is of use only while the world runs.
    if (!findWorld()) return;
    if (istroop) return showOwnMarch(id);
    closeAll();
    const int cid = int(id);
    if (!terrain_index::isSelectable(terrainOf(cid))) return;
    WorldMapLayer& map = _worldUILayer->map();
    // Without a record nothing opens within this call: the request goes out and its answer comes
    // later.
    if (map.getMapData(cid)) return map.showMapItem(cid, {}, false);
    qz.net->rpc(peekRequest(cid), Mask::Clear);
}

void WorldControl::onShowDetail(Id subject) {
    stopGatheringProgress();
    // A detail for a cell that is no longer selected is dropped: one for 400 does nothing once
    // `_cache.cid` is 500.
    if (subject != _cache.cid) return;
    hudElement<ActionMenu>().noteDetailShown();
    DetailView& chosen = detailViewOf(_cache);
    for (DetailView* view : detailViews()) {
        if (view != &chosen) view->hide();
    }
    chosen.slideIn();
}

// For an answer that comes after the view has opened.
void WorldControl::refreshOwnerDetail() {
    if (auto* view = findHudElement<OwnerDetail>(); view && view->isVisible()) view->showSelection(_cache);
}

bool WorldControl::closeOpenMenu() {
    const bool wasOpen = hudElement<ActionMenu>().isVisible();
    if (wasOpen) closePannel();
    return wasOpen;
}

void WorldControl::closePannel() {
    if (auto* menu = findHudElement<ActionMenu>()) menu->hide();
    stopGatheringProgress();
}

void WorldControl::hideDetails() {
    stopGatheringProgress();
    for (DetailView* view : detailViews()) view->hide();
}

void WorldControl::closeAll() {
    // Slides the views out, where `hideDetails` removes them at once.
    for (DetailView* view : detailViews()) view->slideOut();
    closePannel();
}

bool WorldControl::closeAllOnBack() {
    const auto* menu = findHudElement<ActionMenu>();
    bool open = menu && menu->isVisible();
    for (DetailView* view : detailViews()) open = open || view->isVisible();
    if (open) closeAll();
    return open;
}

void WorldControl::stopFieldCountdown(int cid) {
    // With a march selected `troopid` is not 0, so the countdown runs on even if `_cache.cid`
    // equals this cell.
    if (auto* menu = findHudElement<ActionMenu>(); menu && isCellSelected(cid)) menu->stopCountdown();
}

std::optional<Id> WorldControl::shownMarch() const {
    const auto* menu = findHudElement<ActionMenu>();
    if (!menu || (menu->kind() != MenuKind::March && menu->kind() != MenuKind::Detail)) return std::nullopt;
    return menu->subject();
}

}  // namespace qelt
