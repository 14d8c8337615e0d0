/*
 * Turns the map's pushes into plain values for the listeners. One push brings a whole area, which
 * `mapNotificationAction` assembles step by step; the others report a single change. Both ways
 * share the small converters at the top, so a march, an NPC or a tower looks the same from either.
 * Nothing is stored here: `dd` is only read, for the config that gives fields and NPCs their level
 * and image. An object that needs such a row and has none is logged and left out.
 */
#include "message/world_pushes.h"

#include <algorithm>

#include "framework/net_layer.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

// These two fill in what the config says, and are false when it has no row.

bool describeField(MapCell& cell) {
    // One config row covers all the avatars that give the same quotient. With a scale of 10, say,
    // avatars 30 to 39 would share row 3.
    const WorldResRow* row = dd.cfgWorldRes.find(cell.avatar / kFieldAvatarScale);
    if (!row) {
        cclog2("map: unknown resource {} on cell {}", cell.avatar / kFieldAvatarScale, cell.cid);
        return false;
    }
    cell.level = row->level;
    cell.image = row->image;
    return true;
}

// Needs `id` to be set, as `npcOf` does. On failure the image, level and name stay unset, so
// callers drop the NPC.
bool describeNpc(MapOther& npc) {
    const NpcRow* row = dd.cfgNpc.find(npc.id);
    if (!row) {
        cclog2("map: unknown NPC {} on cell {}", npc.id, npc.cid);
        return false;
    }
    npc.image = row->mapimage;
    npc.level = row->level;
    npc.name = langString(row->name);
    return true;
}

// The level stays 0 for camps, and for fields until `describeField` fills it in. Readers of a
// single change pass 0 as the uid, because `cellUpdateOf` sets it from the owner.
MapCell cellOf(CellType type, int cid, Long avatar, Id uid, int level = 0) {
    return {.cid = cid, .type = type, .avatar = avatar, .level = level, .uid = uid};
}

// Up to its owner.
MapMarch marchOf(const MarchSighting& m) {
    return {.id = m.id,
            .avatar = m.avatar,
            .from = m.from,
            .to = m.to,
            .start = m.start,
            .end = m.end,
            .type = m.type,
            .state = m.state};
}

MapOther npcOf(const NpcSighting& n) {
    return {.cid = n.cid, .type = CellType::Npc, .id = n.id, .blood = n.blood};
}

MapOther fortOf(const FortSighting& f) {
    return {.cid = f.cid, .type = CellType::Fort, .avatar = f.avatar, .unionid = f.unionid, .tag = f.tag};
}

TowerUpdate towerOf(const TowerSighting& t) {
    // The inner braces fill the tower's record by position, apart from the cell, so these eight
    // values must keep the order of its fields.
    return {t.cid, {t.state, t.time, t.level, t.point, t.unionid, t.npc, t.nowbing, t.maxbing}};
}

// The area push

void addAreaCells(const AreaSights& sights, AreaContent& area) {
    for (const AreaSpot& spot : sights.resources) {
        MapCell cell = cellOf(CellType::Resource, spot.cid, spot.avatar, spot.uid);
        // A field without a config row is skipped, and the rest of the area is still added.
        if (describeField(cell)) area.cells.push_back(cell);
    }
    for (const AreaCity& city : sights.cities) {
        area.cells.push_back(cellOf(CellType::City, city.cid, city.avatar, city.uid, city.level));
    }
    for (const AreaSpot& camp : sights.camps)
        area.cells.push_back(cellOf(CellType::Camp, camp.cid, camp.avatar, camp.uid));
}

// The push lists alliances, users and marches apart, and this joins them. The order matters: users
// take their tag from the alliances, then marches take theirs from the users. With alliance 7
// tagged ABC and user 42 in alliance 7, user 42 gets ABC first, and a march with uid 42 then gets
// the user's name, 7 and ABC. With the last two loops swapped, the march would have no tag.
void addAreaOwners(const AreaSights& sights, AreaContent& area) {
    for (const AreaAlliance& alliance : sights.unions) area.unions.push_back({alliance.unionid, alliance.tag});
    for (const AreaOwner& owner : sights.users) {
        area.users.push_back({.uid = owner.uid, .unionid = owner.unionid, .power = owner.power, .name = owner.name});
    }
    for (MapUser& user : area.users) {
        const auto alliance = std::ranges::find(area.unions, user.unionid, &MapUnion::unionid);
        // The check on the id keeps a user without an alliance from matching an entry whose id is
        // 0.
        if (user.unionid > 0 && alliance != area.unions.end()) user.tag = alliance->tag;
    }
    for (MapMarch& march : area.marches) {
        const auto owner = std::ranges::find(area.users, march.uid, &MapUser::uid);
        // A march whose owner is not in the push stays in the area, without name, alliance or tag.
        if (owner == area.users.end()) continue;
        march.name = owner->name;
        march.unionid = owner->unionid;
        march.tag = owner->tag;
    }
}

// Shown as a camp, with the holder in `id`. The tag is cut to the map's width here, while `fortOf`
// passes it whole.
MapOther strongholdOf(const AreaStronghold& s) {
    return {.cid = s.cid,
            .type = CellType::Camp,
            .avatar = s.avatar,
            .unionid = s.unionid,
            .id = s.holder,
            .tag = std::string(cutToWidth(s.tag.value, kMapTagWidth)),
            .name = s.name};
}

AreaContent mapNotificationAction(Message& m) {
    m.skip();  // the uid
    const auto sights = decode<AreaSights>(m);
    AreaContent area{.areaId = sights.area};
    addAreaCells(sights, area);
    for (const AreaMarch& march : sights.marches) {
        area.marches.push_back(marchOf(march.march));
        // `marchOf` leaves the uid out, and `addAreaOwners` finds the owner by it, so it has to be
        // set before that call.
        area.marches.back().uid = march.uid;
    }
    // Comes after the marches, because it completes the ones already in `area`.
    addAreaOwners(sights, area);
    for (const FortSighting& fort : sights.forts) area.other.push_back(fortOf(fort));
    for (const NpcSighting& seen : sights.npcs) {
        // The condition fills in the NPC as well as testing it, so it is complete by the time it
        // is moved into the list.
        if (MapOther npc = npcOf(seen); describeNpc(npc)) area.other.push_back(std::move(npc));
    }
    for (const AreaStronghold& held : sights.strongholds) area.other.push_back(strongholdOf(held));
    for (const TowerSighting& tower : sights.towers) area.towers.push_back(towerOf(tower));
    return area;
}

// One object

template <class Fields>
Fields readPush(Message& m) {
    // Without this the uid would be taken for the first field, and the fields after it would shift
    // too.
    m.skip();  // the uid
    return decode<Fields>(m);
}

CellUpdate cellUpdateOf(MapReason reason, MapCell cell, const SpotOwner& owner, const PushedArea& where) {
    CellUpdate update{.reason = reason, .areaId = where.area, .cell = cell};
    // Set even when the uid is 0, so the cell of a spot without an owner carries 0. `user` is
    // filled only for a positive uid; otherwise listeners find it empty.
    update.cell.uid = owner.uid;
    if (owner.uid > 0) {
        update.user = MapUser{
            .uid = owner.uid, .unionid = owner.unionid, .power = owner.power, .name = owner.name, .tag = owner.tag};
    }
    return update;
}

CellUpdate spotUpdate(Message& m, CellType type) {
    const auto spot = readPush<SpotChanged>(m);
    return cellUpdateOf(spot.reason, cellOf(type, spot.cid, spot.avatar, 0), spot.owner, spot.where);
}

std::optional<CellUpdate> mapResNotificationAction(Message& m) {
    CellUpdate update = spotUpdate(m, CellType::Resource);
    // Only a changed field needs its level and image. With any other reason the update goes out
    // undescribed, so it reaches the listeners even when the config has no row for the field.
    if (update.reason == MapReason::Changed && !describeField(update.cell)) return std::nullopt;
    return update;
}

CellUpdate mapCampNotificationAction(Message& m) {
    return spotUpdate(m, CellType::Camp);
}

CellUpdate mapCityNotificationAction(Message& m) {
    const auto city = readPush<CityChanged>(m);
    // The city's level comes with the push, so no config is looked up and the update is always
    // passed on.
    return cellUpdateOf(city.reason, cellOf(CellType::City, city.cid, city.avatar, 0, city.level), city.owner,
                        city.where);
}

MarchUpdate mapArmyNotificationAction(Message& m) {
    const auto changed = readPush<MarchChanged>(m);
    MarchUpdate update{changed.reason, marchOf(changed.march)};
    // A single march brings its owner's name, tag and alliance along, so there is no lookup as in
    // `addAreaOwners`.
    MapMarch& march = update.march;
    march.tag = changed.tag;
    march.name = changed.name;
    march.uid = changed.uid;
    march.unionid = changed.unionid;
    march.aid = changed.where.area;
    return update;
}

// Forts change only with their area.
void mapFortNotificationAction(Message& m) {
    readPush<FortChanged>(m);
}

std::optional<NpcUpdate> mapNpcNotificationAction(Message& m) {
    const auto changed = readPush<NpcChanged>(m);
    NpcUpdate update{.reason = changed.reason, .areaId = changed.where.area, .npc = npcOf(changed.npc)};
    // The reason is kept in the NPC too, as a number, for code that gets only the NPC.
    update.npc.state = int(update.reason);
    // Unlike a field, an NPC unknown to the config is dropped whatever the reason.
    if (!describeNpc(update.npc)) return std::nullopt;
    return update;
}

StrongholdUpdate mapStrongholdNotificationAction(Message& m) {
    const auto changed = readPush<StrongholdChanged>(m);
    const HoldSighting& hold = changed.hold;
    // The tag and the badge go beside the record, not into it. Named initialisers must keep the
    // order in which the fields are declared, or this does not compile.
    return {.reason = changed.reason,
            .cid = changed.cid,
            .record = {.id = changed.id,
                       .state = hold.state,
                       .endTime = hold.until,
                       .unionId = hold.unionid,
                       .unionname = hold.name,
                       .haveTime = changed.haveTime,
                       .defState = changed.defState},
            .unionFlag = hold.tag,
            .ico = hold.badge};
}

TowerUpdate onSNMapStrongholdTower(Message& m) {
    return towerOf(readPush<TowerChanged>(m).tower);
}

int onSNMapFight(Message& m) {
    return readPush<FightSeen>(m).cell;
}

UnionShip onMapUnionShip(Message& m) {
    const auto ship = readPush<AllianceRelation>(m);
    return {ship.u1, ship.u2, ship.relation};
}

UnionRenamed onMapUnionName(Message& m) {
    const auto renamed = readPush<AllianceRenamed>(m);
    return {renamed.unionid, renamed.name, renamed.tag};
}

}  // namespace

// `world_addEventListener` calls this as its last step, so a caller of that needs no call of its
// own. `qz.net` must already be set.
void worldPushes_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_map_notification, mapNotificationAction);
    net.addEventListener(Qmb_map_army_notification, mapArmyNotificationAction);
    net.addEventListener(Qmb_map_res_notification, mapResNotificationAction);
    net.addEventListener(Qmb_map_camp_notification, mapCampNotificationAction);
    net.addEventListener(Qmb_map_city_notification, mapCityNotificationAction);
    net.addEventListener(Qmb_map_fort_notification, mapFortNotificationAction);
    net.addEventListener(Qmb_map_npc_notification, mapNpcNotificationAction);
    net.addEventListener(Qmb_map_stronghold_notification, mapStrongholdNotificationAction);
    net.addEventListener(Qmb_map_SNMapStrongholdTower, onSNMapStrongholdTower);
    net.addEventListener(Qmb_map_battle_notification, onSNMapFight);
    net.addEventListener(Qmb_map_UnionShip, onMapUnionShip);
    net.addEventListener(Qmb_map_UnionName, onMapUnionName);
}

}  // namespace qelt
