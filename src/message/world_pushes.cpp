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

constexpr int kStrongholdTagWidth = 31;

// These two fill in what the config says, and are false when it has no row.

bool describeField(MapCell& cell) {
    const WorldResRow* row = dd.cfgWorldRes.find(cell.avatar / kFieldAvatarScale);
    if (!row) {
        cclog2("map: unknown resource {} on cell {}", cell.avatar / kFieldAvatarScale, cell.cid);
        return false;
    }
    cell.level = row->level;
    cell.image = row->image;
    return true;
}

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

// Up to its owner.
MapCell readCell(Message& m, CellType type) {
    MapCell cell{.type = type};
    m.read(cell.cid, cell.avatar);
    if (type == CellType::City) m.read(cell.level);
    return cell;
}

// Up to its owner.
MapMarch readMarch(Message& m) {
    MapMarch march;
    m.read(march.id, march.avatar, march.from, march.to, march.start, march.end, march.type, march.state);
    return march;
}

MapOther readNpc(Message& m) {
    MapOther npc{.type = CellType::Npc};
    m.read(npc.cid, npc.id, npc.blood);
    return npc;
}

TowerUpdate readTower(Message& m) {
    TowerUpdate tower;
    TowerRecord& r = tower.record;
    m.read(tower.cid, r.state, r.time, r.level, r.point, r.unionid, r.npc, r.nowbing, r.maxbing);
    m.skip();
    return tower;
}

// The area push

void readAreaCells(Message& m, AreaContent& area) {
    for (const CellType type : {CellType::Resource, CellType::City, CellType::Camp}) {
        for (int left = m.getCount(); left > 0; --left) {
            MapCell cell = readCell(m, type);
            m.read(cell.uid);
            if (type != CellType::Resource || describeField(cell)) area.cells.push_back(cell);
        }
    }
}

MapMarch readAreaMarch(Message& m) {
    MapMarch march = readMarch(m);
    m.read(march.uid);
    return march;
}

void readAreaOwners(Message& m, AreaContent& area) {
    area.unions = m.getList([](Message& row) { return MapUnion{row.getLong(), row.getString(kMapTagWidth)}; });
    area.users = m.getList([](Message& row) {
        return MapUser{row.getLong(), row.getLong(), row.getLong(), row.getString(kMapNameWidth)};
    });
    for (MapUser& user : area.users) {
        const auto alliance = std::ranges::find(area.unions, user.unionid, &MapUnion::unionid);
        if (user.unionid > 0 && alliance != area.unions.end()) user.tag = alliance->tag;
    }
    for (MapMarch& march : area.marches) {
        const auto owner = std::ranges::find(area.users, march.uid, &MapUser::uid);
        if (owner == area.users.end()) continue;
        march.name = owner->name;
        march.unionid = owner->unionid;
        march.tag = owner->tag;
    }
}

MapOther readFort(Message& m) {
    MapOther fort{.type = CellType::Fort};
    m.read(fort.cid, fort.avatar, fort.unionid);
    fort.tag = m.getString(kMapTagWidth);
    return fort;
}

MapOther readPlayerStronghold(Message& m) {
    MapOther held{.type = CellType::Camp};
    m.read(held.cid, held.avatar, held.id);
    held.name = m.getString(kMapNameWidth);
    m.read(held.unionid);
    held.tag = cutToWidth(m.getString(kStrongholdTagWidth), kMapTagWidth);
    return held;
}

AreaContent mapNotificationAction(Message& m) {
    AreaContent area;
    m.skip(2);  // the uid and the server's id
    m.read(area.areaId);
    readAreaCells(m, area);
    area.marches = m.getList(readAreaMarch);
    readAreaOwners(m, area);
    area.other = m.getList(readFort);
    for (MapOther& npc : m.getList(readNpc)) {
        if (describeNpc(npc)) area.other.push_back(std::move(npc));
    }
    for (MapOther& held : m.getList(readPlayerStronghold)) area.other.push_back(std::move(held));
    area.towers = m.getList(readTower);
    return area;
}

// One object

MapReason readReason(Message& m) {
    m.skip();  // the uid
    return m.get<MapReason>();
}

int readArea(Message& m) {
    m.skip();  // the server's id
    return m.getInt();
}

CellUpdate readCellUpdate(Message& m, CellType type) {
    CellUpdate update{.reason = readReason(m), .cell = readCell(m, type)};
    MapUser user;
    user.tag = m.getString(kMapTagWidth);
    user.name = m.getString(kMapNameWidth);
    m.read(user.power, user.uid, user.unionid);
    update.areaId = readArea(m);
    update.cell.uid = user.uid;
    if (user.uid > 0) update.user = std::move(user);
    return update;
}

std::optional<CellUpdate> mapResNotificationAction(Message& m) {
    CellUpdate update = readCellUpdate(m, CellType::Resource);
    if (update.reason == MapReason::Changed && !describeField(update.cell)) return std::nullopt;
    return update;
}

CellUpdate mapCampNotificationAction(Message& m) {
    return readCellUpdate(m, CellType::Camp);
}

CellUpdate mapCityNotificationAction(Message& m) {
    return readCellUpdate(m, CellType::City);
}

MarchUpdate mapArmyNotificationAction(Message& m) {
    MarchUpdate update{readReason(m), readMarch(m)};
    MapMarch& march = update.march;
    march.tag = m.getString(kMapTagWidth);
    march.name = m.getString(kMapNameWidth);
    m.read(march.uid, march.unionid);
    march.aid = readArea(m);
    return update;
}

// Forts change only with their area.
void mapFortNotificationAction(Message& m) {
    readReason(m);
    readFort(m);
    readArea(m);
}

std::optional<NpcUpdate> mapNpcNotificationAction(Message& m) {
    NpcUpdate update{.reason = readReason(m), .npc = readNpc(m)};
    update.areaId = readArea(m);
    update.npc.state = int(update.reason);
    if (!describeNpc(update.npc)) return std::nullopt;
    return update;
}

StrongholdUpdate mapStrongholdNotificationAction(Message& m) {
    StrongholdUpdate update{.reason = readReason(m)};
    StrongholdRecord& r = update.record;
    m.read(update.cid, r.id, r.state, r.endTime, r.unionId);
    update.unionFlag = m.getString(kMapTagWidth);
    r.unionname = m.getString(kMapNameWidth);
    m.read(update.ico, r.haveTime, r.defState);
    m.skip();
    readArea(m);
    return update;
}

TowerUpdate onSNMapStrongholdTower(Message& m) {
    readReason(m);
    const TowerUpdate tower = readTower(m);
    readArea(m);
    return tower;
}

int onSNMapFight(Message& m) {
    m.skip();
    return decode<FightSeen>(m).cell;
}

UnionShip onMapUnionShip(Message& m) {
    UnionShip ship;
    m.skip();
    m.read(ship.u1, ship.u2);
    m.skip();  // the first of two relations
    m.read(ship.relation);
    return ship;
}

UnionRenamed onMapUnionName(Message& m) {
    m.skip();
    return {m.getLong(), m.getString(kMapNameWidth), m.getString(kMapTagWidth)};
}

}  // namespace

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
