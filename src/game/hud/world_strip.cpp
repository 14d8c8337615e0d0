/*
 * Wires the world map's shortcuts and decides which of them show; the strip itself is visible only
 * in the world scene. The view's place, the room and the list of strongholds are handed in by
 * callers, while the alchemist and the player's alliance are read from `dd` at each call.
 */
#include "game/hud/world_strip.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "framework/upward/dialogs.h"
#include "game/hud/shortcuts.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Tag kGlowTag = 1;

// Shows the alliance's strongholds in turn.
void onJudian() {
    WorldUILayer* world = findWorld();
    // Without a world layer there is no id either, so one check covers both.
    const std::optional<int> id = world ? world->nextHeldStronghold() : std::nullopt;
    if (!id) return;
    // The id may belong to a stronghold or to a district core, so both lists are searched in turn.
    // An id found in neither moves nothing.
    for (const Sites sites : {strongholdSites(dd.KSRoom > 0), districtCores()}) {
        const auto site = std::ranges::find(sites, *id, &Site::id);
        if (site != sites.end()) return world->setSceneCenterByGid(site->gid1() - 1LL, true);
    }
}

}  // namespace

void WorldStrip::onCreate() {
    onTap("search", [] { dialogs().showSearch(); });
    onTap("judian", onJudian);
    onTap("lianjinsuo", onLianjinsuo);
    onTap("col", showCol);
    onTap("wmp", showWmp);
    onTap("kfpaihang", showkfpaihang);
}

void WorldStrip::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::World);
}

void WorldStrip::setCidTips(int gid) {
    const int width = qz.world_maplayerSize.width;
    // On a map 100 wide, gid 205 gives index 204, hence column 204 % 100 + 1 = 5 and row 204 / 100
    // + 1 = 3. A gid of 0 or less counts as the first tile, and the row is capped at the width.
    const int index = std::max(gid - 1, 0);
    setText("cid", barPlaceText({index % width + 1, std::min(index / width + 1, width)}));
}

void WorldStrip::showRoom(bool inRoom, std::string_view timeLeft) {
    show("col", !inRoom);
    show("kfpaihang", inRoom);
    setText("kfpaihang/time", timeLeft);
}

void WorldStrip::showButtons(const std::vector<StrongholdEntry>& strongholds) {
    show("lianjinsuo", bool(dd.myAlchemist));
    const Id alliance = dd.myUnion["unionid"];
    // The test for a positive id keeps a player without an alliance from matching entries whose
    // `unionid` is 0.
    const bool holdsOne = alliance > 0 && std::ranges::count(strongholds, alliance, &StrongholdEntry::unionid) > 0;
    Node& button = child("judian");
    button.setVisible(holdsOne);
    if (!holdsOne) return button.removeChildByTag(kGlowTag);
    // A glow that is there already runs on, so repeated calls neither restart nor double it.
    if (button.findChild(kGlowTag)) return;
    auto& glow = button.add<Skeleton>("images/city/Stronghold");
    glow.setTag(kGlowTag);
    glow.setPosition(button.size().centre());
    glow.loop("Judian_play");
}

}  // namespace qelt
