#include "message/events/strongholds.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/activities.h"
#include "protocol/world.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

StrongholdAlliance readAlliance(Message& m) {
    return {m.getLong(), m.getString(3), m.getString(15), m.getLong()};
}

StrongholdAlliance readContender(Message& m) {
    StrongholdAlliance contender = readAlliance(m);
    m.skip(4);
    return contender;
}

StrongholdWarDetail onQmb_GetStrongholdWarDetail(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    StrongholdWarDetail war{code, m.getLong(), m.get<SiteState>(), m.getLong(), readAlliance(m), m.getLong()};
    m.skip(2);
    m.read(war.army, war.armyMax, war.pow);
    m.skip(6);
    war.unionList = m.getList(readContender);
    return war;
}

StrongholdStoreInfo readStoreHead(Message& m) {
    StrongholdStoreInfo store{getCodeWithTip(m)};
    if (store.code.ok()) m.read(store.operType, store.id, store.cd, store.AllyPoint);
    return store;
}

// The two stores differ in what their rows require.
std::vector<StrongholdStoreRow> readStoreRows(Message& m, Long StrongholdStoreRow::*requirement) {
    return m.getList([requirement](Message& fields) {
        StrongholdStoreRow row;
        fields.read(row.id, row.needAllyPoint, row.*requirement, row.havecount, row.cancount);
        return row;
    });
}

StrongholdStoreInfo onQmb_GetLCStrongholdItemStore(Message& m) {
    StrongholdStoreInfo store = readStoreHead(m);
    if (!store.code.ok()) return store;
    const auto bought = ItemCount::read(m);
    store.rows = readStoreRows(m, &StrongholdStoreRow::needAllyGuan);
    bought.apply();
    return store;
}

StrongholdStoreInfo onQmb_GetLCStrongholdMineStore(Message& m) {
    StrongholdStoreInfo store = readStoreHead(m);
    if (!store.code.ok()) return store;
    m.read(store.zyid, store.zypos);
    store.rows = readStoreRows(m, &StrongholdStoreRow::needcity);
    return store;
}

DistrictCoreDetail onGetLCStrongholdG2Detail(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    DistrictCoreDetail core{code, m.getLong(), m.get<SiteState>(), m.getLong(), readAlliance(m)};
    m.read(core.haveTime, core.defState);
    m.skip();
    m.read(core.nowBing, core.maxBing, core.total);
    core.amy = m.getList(readWarMember);
    return core;
}

DistrictTechRow readTech(Message& m) {
    DistrictTechRow tech;
    m.read(tech.id, tech.level, tech.exp, tech.nextexp, tech.can, tech.nextcan);
    return tech;
}

DistrictTechList onLCStrongholdG2TechAction(Message& m) {
    DistrictTechList list{getCodeWithTip(m)};
    if (!list.code.ok()) return list;
    m.read(list.type, list.id, list.tecid, list.getgong, list.nowgong);
    list.tec = m.getList(readTech);
    return list;
}

}  // namespace

Message strongholdWarDetailRequest(Id stronghold) {
    return request(kStrongholdWarDetail, {stronghold});
}

Message itemStoreRequest(Id stronghold, StoreOperation operation, int pos) {
    return request(kItemStore, {operation, pos, stronghold});
}

Message mineStoreRequest(Id stronghold, StoreOperation operation, int pos) {
    return request(kMineStore, {operation, pos, stronghold});
}

Message districtCoreRequest(Id core) {
    return request(kCoreDetail, {core});
}

Message districtTechRequest(Id core, DistrictTechAction action, Id technology) {
    return request(kDistrictTech, {action, core, technology});
}

void addStrongholdListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_GetStrongholdWarDetail, onQmb_GetStrongholdWarDetail);
    net.addEventListener(Qmb_GetLCStrongholdItemStore, onQmb_GetLCStrongholdItemStore);
    net.addEventListener(Qmb_GetLCStrongholdMineStore, onQmb_GetLCStrongholdMineStore);
    net.addEventListener(Qmv_GetLCStrongholdG2Detail, onGetLCStrongholdG2Detail);
    net.addEventListener(Qmv_LCStrongholdG2TechAction, onLCStrongholdG2TechAction);
}

}  // namespace qelt
