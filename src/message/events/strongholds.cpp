/*
 * Asks about strongholds, their item and mine stores, and district cores, and decodes the replies.
 * The item store also brings the count of the bought item up to date, and the core's garrison is
 * converted to the form that the war screens use. The remaining handlers return the answer as
 * decoded.
 */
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

StrongholdWarDetail onQmb_GetStrongholdWarDetail(Message& m) {
    return readAnswer<StrongholdWarShown>(m, getCodeWithTip(m));
}

ItemStoreDetail onQmb_GetLCStrongholdItemStore(Message& m) {
    auto store = readAnswer<ItemStoreShown>(m, getCodeWithTip(m));
    // The only store reply that touches an item count; it does so after any accepted operation,
    // and a refused one changes nothing.
    if (store.code.ok()) ItemCount{store.bought}.apply();
    return store;
}

MineStoreDetail onQmb_GetLCStrongholdMineStore(Message& m) {
    return readAnswer<MineStoreShown>(m, getCodeWithTip(m));
}

DistrictCoreDetail onGetLCStrongholdG2Detail(Message& m) {
    DistrictCoreDetail core{readAnswer<CoreDescribed>(m, getCodeWithTip(m))};
    // Each record becomes a `WarMember`, in the order received. The garrison is emptied only after
    // the loop that reads it, leaving `members` as the single list to use.
    for (WarMemberRecord& member : core.garrison) core.members.push_back(memberOf(member));
    core.garrison.clear();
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
    // The message order differs from the parameter order: operation, place, stronghold. `pos`
    // counts from 1 when buying, and its default of 0 names no row.
    return request(kItemStore, {operation, pos, stronghold});
}

Message mineStoreRequest(Id stronghold, StoreOperation operation, int pos) {
    return request(kMineStore, {operation, pos, stronghold});
}

Message districtCoreRequest(Id core) {
    return request(kCoreDetail, {core});
}

Message districtTechRequest(Id core, DistrictTechAction action, Id technology) {
    // Here the action comes first and the core second, unlike in the parameters.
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
