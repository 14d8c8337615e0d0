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

StrongholdAlliance holderOf(const HoldSighting& hold) {
    return {hold.unionid, hold.tag, hold.name, hold.badge};
}

StrongholdWarDetail onQmb_GetStrongholdWarDetail(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    const auto shown = decode<StrongholdWarShown>(m);
    StrongholdWarDetail war{
        code,       shown.stronghold, shown.hold.state, shown.hold.until, holderOf(shown.hold), shown.heldSince,
        shown.army, shown.room,       shown.power};
    for (const StrongholdContender& c : shown.contenders) war.unionList.push_back({c.unionid, c.tag, c.name, c.badge});
    return war;
}

// The two stores differ in what their rows require.
std::vector<StrongholdStoreRow> storeRows(const std::vector<StoreRow>& rows, Long StrongholdStoreRow::*requirement) {
    std::vector<StrongholdStoreRow> list;
    for (const StoreRow& row : rows) {
        StrongholdStoreRow& shown = list.emplace_back();
        shown.id = row.id;
        shown.needAllyPoint = row.price;
        shown.*requirement = row.requirement;
        shown.havecount = row.bought;
        shown.cancount = row.stock;
    }
    return list;
}

StrongholdStoreInfo onQmb_GetLCStrongholdItemStore(Message& m) {
    StrongholdStoreInfo store{getCodeWithTip(m)};
    if (!store.code.ok()) return store;
    const auto shown = decode<ItemStoreShown>(m);
    store.operType = shown.operation;
    store.id = shown.stronghold;
    store.cd = shown.cooldown;
    store.AllyPoint = shown.contribution;
    store.rows = storeRows(shown.rows, &StrongholdStoreRow::needAllyGuan);
    ItemCount{shown.bought}.apply();
    return store;
}

StrongholdStoreInfo onQmb_GetLCStrongholdMineStore(Message& m) {
    StrongholdStoreInfo store{getCodeWithTip(m)};
    if (!store.code.ok()) return store;
    const auto shown = decode<MineStoreShown>(m);
    store.operType = shown.operation;
    store.id = shown.stronghold;
    store.cd = shown.cooldown;
    store.AllyPoint = shown.contribution;
    store.zyid = shown.field;
    store.zypos = shown.cell;
    store.rows = storeRows(shown.rows, &StrongholdStoreRow::needcity);
    return store;
}

DistrictCoreDetail onGetLCStrongholdG2Detail(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    auto shown = decode<CoreDescribed>(m);
    DistrictCoreDetail core{
        code,           shown.core,     shown.hold.state, shown.hold.until, holderOf(shown.hold), shown.heldSince,
        shown.defState, shown.soldiers, shown.room,       shown.total};
    for (WarMemberRecord& member : shown.garrison) core.amy.push_back(memberOf(member));
    return core;
}

DistrictTechList onLCStrongholdG2TechAction(Message& m) {
    return readAnswer<DistrictTechShown>(m, getCodeWithTip(m));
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
