/*
 * Connects the server's replies and pushes to the world map: its panels, its content, toasts and
 * sounds. `listenToReplies` registers a handler for each message and puts the subscriptions into
 * the caller's scope. The handlers reach the map through the host and fetch its panels anew on
 * each call, since these may be absent. Several also read the player's own tables in `dd`, such as
 * troops and alliance.
 */
#include "game/world/world_callbacks.h"

#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/guide/lessons.h"
#include "game/world/world_data.h"
#include "game/world/world_panels.h"
#include "message/build_message.h"
#include "message/city/outskirts.h"
#include "message/global_message.h"
#include "message/march_message.h"
#include "message/world_pushes.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Id kRandomTeleport = 1003;

// True when there was nothing to tell.
bool tellFailure(Code code) {
    if (!code.ok()) tipCode(code);
    return code.ok();
}

// Shared by the replies that fill an open panel; `update` is the method for that kind of detail.
// The failure is told even when there are no panels, and a failed reply closes the panel, which
// would otherwise wait for its details.
template <class Detail>
void onDetail(WorldDataHost& host, const Detail& detail, void (WorldPanels::*update)(const Detail&)) {
    const bool ok = tellFailure(detail.code);
    WorldPanels* panels = host.panels();
    if (panels && ok) (panels->*update)(detail);
    if (panels && !ok) panels->closePannel();
}

void onMapGetTileDetail(WorldDataHost& host, const PeekResult& result) {
    WorldPanels* panels = host.panels();
    // Unlike the detail replies, a failed peek is dropped without a toast.
    if (!result.code.ok() || !panels) return;
    CellRecord cell = result.cell;
    if (cell.type != CellType::Npc) return panels->showPannel(cell);
    // An NPC's id travels in `avatar`. It is moved to `uid` on a copy, before the comparison below
    // and before the panels read it.
    cell.uid = cell.avatar;
    if (cell.uid == kUndergroundCastleNpc) return panels->showNpcPannelEx(cell);
    panels->showNpcPannel(cell);
}

void onCityMove(WorldDataHost& host, const CityMoveResult& result) {
    if (!tellFailure(result.code)) return;
    // After a random teleport the view must first go to the city's new place, so that the refresh
    // loads the cells around it; after other moves the view stays.
    if (result.item == kRandomTeleport) host.centreOnHome();
    host.refreshCentre();
}

void onExpedition(const ExpeditionResult& result) {
    tellFailure(result.code);
}

void onUnionShip(WorldDataHost& host, const UnionShip& ship) {
    const Id mine = dd.myUnion["unionid"];
    // The relation names two alliances in either order, and the one that isn't ours is recorded:
    // with ours 5, a pair of 5 and 9 sets the relation for 9. An id of 0 or less is skipped.
    if (ship.u1 == mine && ship.u2 > 0) host.mapContent().setUnionShip(ship.u2, ship.relation);
    if (ship.u2 == mine && ship.u1 > 0) host.mapContent().setUnionShip(ship.u1, ship.relation);
}

void onBattleEffect(WorldDataHost& host, int cid) {
    host.mapContent().addEffect(cid, map_effect::Battle);
    playSound(sound::Battle);
}

void onMyUnion(WorldDataHost& host, const FieldChange& change) {
    // The listener is bound by field name, so changes to a `unionid` in other tables are filtered
    // out here, as are those that leave the value as it was.
    if (!change.in(dd.myUnion) || change.oldValue == change.newValue) return;
    host.mapContent().setMyUnionID(change.oldValue, change.newValue, dd.uid);
}

void onSNMyTroop(WorldDataHost& host, const TroopPush& push) {
    WorldPanels* panels = host.panels();
    if (!panels) return;
    const auto troop = dd.myTroops.findRow("id", push.id);
    if (push.reason == PushReason::Set && troop.as<MarchType>("type") == MarchType::ToCell &&
        troop.as<MarchState>("state") == MarchState::Returning) {
        panels->stopFieldCountdown(troop.as<int>("from"));
    }
    // This runs for a push about any troop, not only the one shown. The panels close once the
    // shown march has no row or is past `Going`, which relies on the order of the `MarchState`
    // values.
    if (const std::optional<Id> id = panels->shownMarch()) {
        const auto shown = dd.myTroops.findRow("id", *id);
        if (!shown || shown.as<MarchState>("state") > MarchState::Going) panels->closeAll();
    }
}

// The city is out of sight, so its jobs are only heard.

void playEndSound(const QueueJob& job) {
    const bool constructs = job.type == queue::Build || job.type == queue::SecondBuild;
    // For building jobs `param2` holds the kind of construction; a demolition ends without a
    // sound.
    if (constructs && Construction(job.param2) != Construction::Demolition) playSound("b002");
    if (job.type == queue::Research) playSound("r002");
}

void playReadySound(const QueueJob& job) {
    if (job.param3 != 1) return;
    if (job.type == queue::Training || job.type == queue::Siege) playSound("t002");
    if (job.type == queue::Wall) playSound("b002");
}

void onQueue(const QueuePush& push) {
    if (push.reason == QueueReason::Finished) playEndSound(push);
    if (push.reason == QueueReason::Set) playReadySound(push);
}

void onQueueAction(const QueueActionResult& result) {
    // Failed and cancelled actions are silent. The two sound functions below react to different
    // job types, so one job makes at most one sound.
    if (!result.code.ok() || result.action == QueueActionCode::Cancel) return;
    // A start of 0 counts as a job that is already over, so its end is heard at once.
    if (result.start == 0) playEndSound(result);
    if (result.action != QueueActionCode::Collect) playReadySound(result);
}

// Skips the tutorial's steps towards a building level that has been reached.
void onBuilding(const BuildingActionResult& result) {
    Lessons::buildingActionAnswered(result.code.ok());
}

}  // namespace

// The handlers hold `host` by reference, so it must outlive the subscriptions in `listeners`.
void listenToReplies(WorldDataHost& host, Scope& listeners) {
    const auto on = [&](auto reply, auto callback) { listeners.add(qz.net->registerEvent(reply, callback)); };
    on(Qmb_map_MapGetResourceDetail,
       [&host](const ResourceDetail& r) { onDetail(host, r, &WorldPanels::updatePannel); });
    on(Qmb_map_MapGetCityDetail, [&host](const CityDetail& r) { onDetail(host, r, &WorldPanels::updateCityPannel); });
    on(Qmb_map_MapGetCampDetail, [&host](const CellDetail& r) { onDetail(host, r, &WorldPanels::updateCampPannel); });
    on(Qmb_map_peek, [&host](const PeekResult& r) { onMapGetTileDetail(host, r); });
    on(Qmb_map_CityMove, [&host](const CityMoveResult& r) { onCityMove(host, r); });
    // This reply is a bare code: a failure is told, and the returned flag is of no use here.
    on(Qmb_map_MarchSpeedup, tellFailure);
    on(Qmb_map_UnionShip, [&host](const UnionShip& r) { onUnionShip(host, r); });
    on(Qmb_map_battle_notification, [&host](int cid) { onBattleEffect(host, cid); });
    on(Qmb_notify_SNMyTroop, [&host](const TroopPush& r) { onSNMyTroop(host, r); });
    on(Qmb_Troops_Recall, tellFailure);
    on(Qmb_Troops_Expedition, onExpedition);
    on(Qmb_notify_SNQueueInfo, onQueue);
    on(Qmb_Queue_QueueAction, onQueueAction);
    on(Qmb_rpc_BuildingAction, onBuilding);
    listeners.add(qz.net->bindProperty("unionid", [&host](const FieldChange& c) { onMyUnion(host, c); }));
}

}  // namespace qelt
