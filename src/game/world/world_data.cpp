/*
 * Turns the server's map messages into changes of the map widget, the site markers and the records
 * in `dd.sites`, and works out from those records which menu a tapped site gets. Whole areas and
 * single objects arrive by separate messages but share the same steps, so a march or tower is
 * treated alike whichever way it came. The handlers hold `this` and reach the scene through the
 * host, so `removeListener` has to run before either goes.
 */
#include "game/world/world_data.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "framework/net_layer.h"
#include "game/world/site_markers.h"
#include "game/world/world_callbacks.h"
#include "message/world_map_message.h"
#include "message/world_pushes.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kNpcFightSeconds = 4.6F;

// An id of 0 or less never counts as the player's own, even if `dd.myUnion` reads 0 as well.
bool isMyAlliance(Id alliance) {
    return alliance > 0 && alliance == dd.myUnion["unionid"];
}

// The server packs a hero and the relation; the widget wants the heroes' figure between them.
Long marchAvatar(Long avatar) {
    constexpr Long kLastPlain = 100, kHeroFigure = 70;
    // The last digit is split off and put back behind the figure: 1052 gives 105 and 2, and so 105
    // * 1000 + 70 + 2 = 105072. Values up to 1009 pass unchanged, since 1009 / 10 is 100 and not
    // above it.
    return avatar / 10 > kLastPlain ? avatar / 10 * 1000 + kHeroFigure + avatar % 10 : avatar;
}

// Either end counts: the player's city, or a cell that one of the player's own troops is bound
// for.
bool concernsMe(const MapMarch& march) {
    const Long home = dd.mycity["cid"];
    const auto isMine = [home](int cid) { return cid == home || dd.myTroops.findRow("to", cid); };
    return isMine(march.to) || isMine(march.from);
}

// Old packages don't redraw a city that has worn this picture.
bool needsDropBeforeChange(const std::optional<CellRecord>& city) {
    constexpr int kFirstMendedPackage = 1101, kStickyPicture = 99;
    // Only the last two digits of the level count, so 99 and 1099 both match. The caller must pass
    // the record from before the change.
    return qz.apk_version < kFirstMendedPackage && city && city->level % 100 == kStickyPicture;
}

void updateHeldStrongholds(std::vector<StrongholdEntry>& held, const StrongholdUpdate& update) {
    const StrongholdRecord& site = update.record;
    const auto entry = std::ranges::find(held, site.id, &StrongholdEntry::id);
    // An entry leaves the list when its site changes alliance, and a site joins only under the
    // player's alliance. Looking it up first keeps a site from being listed twice.
    if (entry != held.end()) {
        if (entry->unionid != site.unionId) held.erase(entry);
    } else if (isMyAlliance(site.unionId)) {
        held.push_back({site.id, site.state, site.endTime, site.unionId, update.unionFlag, site.unionname, update.ico});
    }
}

const StrongholdRecord* liveRecord(Sites sites, int cid) {
    const Site* site = findSite(sites, cid);
    // Records are looked up under the site's `gid1()`, not the tapped cell. Off any site the key
    // is 0, and the test of `site` below rejects whatever might lie there.
    const auto record = dd.sites._Stronghold.find(site ? site->gid1() : 0);
    return site && record != dd.sites._Stronghold.end() ? &record->second : nullptr;
}

}  // namespace

std::unique_ptr<WorldData> createMapData(WorldDataHost& host) {
    auto data = std::make_unique<WorldData>(host);
    data->addListener();
    return data;
}

WorldData::WorldData(WorldDataHost& host)
    : Stronghold(strongholdSites(dd.KSRoom != 0)), _host(host), _markers(std::make_unique<SiteMarkers>(host)) {}

// Defined here because the header only declares `SiteMarkers`, and `unique_ptr` needs the full
// type to delete it.
WorldData::~WorldData() = default;

void WorldData::addListener() {
    // Clearing first lets a second call replace the handlers instead of doubling them.
    _listeners.clear();
    listenToMap();
    listenToReplies(_host, _listeners);
}

void WorldData::removeListener() {
    _listeners.clear();
    _markers->clear();
}

void WorldData::listenToMap() {
    const auto on = [this](auto reply, auto callback) { _listeners.add(qz.net->registerEvent(reply, callback)); };
    on(Qmb_map_query_message, [this](const MapQueryResult& r) { responMapQuery(r); });
    on(Qmb_map_notification, [this](const AreaContent& r) { responMapNotification(r); });
    on(Qmb_map_res_notification, [this](const std::optional<CellUpdate>& r) {
        if (r) changeCell(*r);
    });
    on(Qmb_map_camp_notification, [this](const CellUpdate& r) { changeCell(r); });
    on(Qmb_map_city_notification, [this](const CellUpdate& r) { mapCityNotificationAction(r); });
    on(Qmb_map_army_notification, [this](const MarchUpdate& r) { mapArmyNotificationAction(r); });
    on(Qmb_map_npc_notification, [this](const std::optional<NpcUpdate>& r) {
        if (r) mapNpcNotificationAction(*r);
    });
    on(Qmb_map_stronghold_notification, [this](const StrongholdUpdate& r) { mapStronghold(r); });
    on(Qmb_map_SNMapStrongholdTower, [this](const TowerUpdate& r) { SNMapStrongholdTower(r); });
}

// Areas

void WorldData::requestMapQuery(int cid) {
    if (qz.net) qz.net->postMessage(mapQueryRequest(cid));  // a restart ends the connection before the scene
}

void WorldData::responMapQuery(const MapQueryResult& result) {
    // A failed answer leaves `_lastUpdate` alone. After a renewal that is the 30 seconds ahead
    // assumed by `trackCentre`, which with its lead of 20 asks again once more than 10 have
    // passed.
    if (!result.ret.ok()) return;
    _lastUpdate = result.keepTime;
    for (const Long area : result.lapsedAreas) {
        map().delArea(int(area));
        // An area with march id 0 clears the area's marches; `mapArmyNotificationAction` passes
        // area 0 with an id to drop a single march.
        map().delTroop(int(area), 0);
    }
}

void WorldData::responMapNotification(const AreaContent& area) {
    for (const MapCell& cell : area.cells) {
        // Called for free cities too, so that a marker from an earlier state doesn't stay.
        if (cell.type == CellType::City) _markers->showCaptive(cell.cid, cell.avatar >= kCaptiveAvatar);
    }
    map().saveData(area.areaId, area.cells, dd.uid, area.users, area.unions, area.other);
    for (const MapOther& other : area.other) {
        if (other.type == CellType::Npc && other.id == kBossNpc) map().addEffect(other.cid, map_effect::Boss);
    }
    for (const TowerUpdate& tower : area.towers) SNMapStrongholdTower(tower);
    showTroopsByData(area.areaId, area.marches);
}

// Takes the marches by value because it rewrites them: `stime` becomes the server time now, and
// `my` is worked out here, whatever the message carried.
void WorldData::showTroopsByData(int area, std::vector<MapMarch> marches) {
    for (MapMarch& march : marches) {
        march.avatar = marchAvatar(march.avatar);
        march.stime = getServerTime();
        march.aid = area;
        march.my = concernsMe(march);
    }
    if (!marches.empty()) map().addTroops(marches);
}

// Single objects

void WorldData::changeCell(const CellUpdate& update) {
    if (update.reason == MapReason::Changed) map().changeData(update.areaId, update.cell, dd.uid, update.user);
    if (update.reason == MapReason::Removed) map().delCache(update.cell.cid);
}

void WorldData::mapCityNotificationAction(const CellUpdate& update) {
    const int cid = update.cell.cid;
    if (update.reason == MapReason::Changed) {
        _markers->showCaptive(cid, update.cell.avatar >= kCaptiveAvatar);
        // Has to come before `changeCell` below, which would otherwise change the old record in
        // place.
        if (needsDropBeforeChange(map().getMapData(cid))) map().delCache(cid);
    } else if (update.reason == MapReason::Removed) {
        _markers->showCaptive(cid, false);
    }
    changeCell(update);
}

void WorldData::mapArmyNotificationAction(const MarchUpdate& update) {
    // Every reason other than `Changed` takes the march off the map.
    if (update.reason != MapReason::Changed) return map().delTroop(0, update.march.id);
    showTroopsByData(update.march.aid, {update.march});
}

void WorldData::mapNpcNotificationAction(const NpcUpdate& update) {
    const MapOther& npc = update.npc;
    // The comparisons rely on the order of `MapReason`. Reasons below `Fought` change the object
    // at once; from `Fought` on, the old effects are cleared, the fight is shown, and the change
    // waits until it ends.
    if (update.reason >= MapReason::Removed) map().addEffect(npc.cid, map_effect::None);
    if (update.reason < MapReason::Fought) return map().changeOther(update.areaId, npc);

    map().addEffect(npc.cid, map_effect::NpcFightBack);
    map().addEffect(npc.cid, npc.image + map_effect::kNpcFighting);
    map().addEffect(npc.cid, map_effect::NpcFightFront);
    // The action is the widget's own, so it cannot outlive it.
    const auto endFight = [&widget = map(), update] {
        const int pose = update.reason == MapReason::Beaten ? map_effect::kNpcBeaten : 0;
        widget.addEffect(update.npc.cid, map_effect::None);
        widget.addEffect(update.npc.cid, update.npc.image + pose);
        widget.changeOther(update.areaId, update.npc);
    };
    // The action holds its own copy of `update`, as the handler's reference can't be counted on
    // 4.6 seconds later.
    performWithDelay(_host.mapNode(), endFight, kNpcFightSeconds);
}

void WorldData::SNMapStrongholdTower(const TowerUpdate& update) {
    // Stored before the marker is drawn, because `checkTower` answers from this record.
    dd.sites._Tower[update.cid] = update.record;
    _markers->showTower(update.cid, update.record);
}

void WorldData::mapStronghold(const StrongholdUpdate& update) {
    dd.sites._Stronghold[update.cid] = update.record;
    updateHeldStrongholds(_host.heldStrongholds(), update);
    // On removal only the marker goes: the record and the list of held strongholds have already
    // taken in the update.
    if (update.reason == MapReason::Removed) return _markers->hideStronghold(update.cid);
    const Site* square = findSite(Stronghold, update.cid);  // a district core is 2 by 2, as most strongholds
    _markers->showStronghold(update.cid, update.record, square ? square->size : 2);
}

// Sites

int WorldData::getStrongholdId(int cid) const {
    const Site* site = findSite(Stronghold, cid);
    return site ? site->id : 0;
}

SiteMenu WorldData::checkStronghold(int cid) const {
    const StrongholdRecord* site = liveRecord(Stronghold, cid);
    if (!site) return SiteMenu::None;
    const bool mine = isMyAlliance(site->unionId);
    // A contested site has a menu for everyone, a protected one only for its holders. `None` lets
    // `showSite` go on to the other kinds of site.
    if (site->state == SiteState::Contest) return mine ? SiteMenu::OursContested : SiteMenu::Contested;
    return site->state == SiteState::Protected && mine ? SiteMenu::OursHeld : SiteMenu::None;
}

SiteMenu WorldData::checkStronghold2(int cid) const {
    const StrongholdRecord* core = liveRecord(Stronghold2, cid);
    if (!core) return SiteMenu::None;
    const bool mine = isMyAlliance(core->unionId), defended = core->defState == 1;
    // In a contest `defState` decides for the holders: 1 gives `OursHeld`, 0 gives
    // `OursContested`. Any other value gives no menu to anyone.
    if (core->state == SiteState::Contest && (defended || core->defState == 0)) {
        if (!mine) return SiteMenu::Contested;
        return defended ? SiteMenu::OursHeld : SiteMenu::OursContested;
    }
    return core->state == SiteState::Protected && defended && mine ? SiteMenu::OursHeld : SiteMenu::None;
}

TowerMenu WorldData::checkTower(int cid) const {
    const auto tower = dd.sites._Tower.find(cid);
    if (tower == dd.sites._Tower.end()) return TowerMenu::None;
    const bool mine = isMyAlliance(tower->second.unionid);
    if (tower->second.state == TowerState::Standing) return mine ? TowerMenu::Ours : TowerMenu::Foreign;
    // A tower that isn't standing has a menu only for its own alliance.
    return mine ? TowerMenu::OursDown : TowerMenu::None;
}

bool WorldData::checkStrongSpace(int cid) const {
    return districtOfStrongSpace(cid) != nullptr;
}

}  // namespace qelt
