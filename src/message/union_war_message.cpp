#include "message/union_war_message.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/world.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr int kNameWidth = 15;
constexpr int kColumnsBeforeLeader = 4;

WarDetail getUnionWarInfoBack(Message& m) {
    WarDetail war{m.getCode()};
    if (!war.code.ok()) {
        cclog("no war detail: {}", errorCode(war.code));
        return war;
    }
    m.read(war.type, war.site, war.status, war.statusStart, war.statusEnd, war.currentSoldiers, war.maxSoldiers,
           war.slotOpened, war.buildMapID, war.fighting);
    war.data = m.getList(readWarMember);
    return war;
}

WarSlotResult unlockUnionWarSiteBack(Message& m) {
    WarSlotResult result{m.getCode()};
    if (!result.code.ok()) return result;
    m.read(result.nAction, result.nLeaderID, result.nSlot, result.nItemID, result.nItemCnt, result.nGold);
    setToolCount(result.nItemID, result.nItemCnt);
    dd.gold(result.nGold);
    return result;
}

WarNotice unionWarNotify(Message& m) {
    m.skip();
    WarNotice notice{m.get<WarChange>()};
    if (notice.reason == WarChange::Ended || notice.reason == WarChange::Cancelled) {
        m.skip(kColumnsBeforeLeader);
        const Id leader = m.getLong();  // the row is cut short here
        if (dd.myUnionBattle.removeRow("attackUid", leader)) notice.removed = leader;
    } else {
        const NetTable war = m.getRow(tables::myUnionBattle());
        dd.myUnionBattle.upsert("attackUid", war["attackUid"]).assign(war.row(1));
    }
    return notice;
}

WarSlotNotice unionWarAddItemNotify(Message& m) {
    m.skip();
    return {m.getLong(), m.getLong(), readWarMember(m)};
}

Code onAllyWarCancel(Message& m) {
    return m.getCode();
}

WarReturnResult onUnionWarAllyWarReturn(Message& m) {
    const Code code = m.getCode();
    return {code, code.ok() ? m.getLong() : 0};
}

}  // namespace

WarMember readWarMember(Message& m) {
    WarMember member{m.getLong(), m.getString(kNameWidth)};
    m.read(member.face, member.startTime, member.arrival);
    member.heroName = m.getString(kNameWidth);
    m.read(member.heroGID, member.heroLevel);
    for (Count& count : member.soldiers) count = m.getLong();
    m.read(member.gInfantryNums, member.gInfantryLevel, member.gCavalryNums, member.gCavalryLevel, member.gArcherNums,
           member.gArcherLevel, member.unionJob);
    return member;
}

Message warDetailRequest(WarType type, Id leader) {
    return request(kWarDetail, {type, leader});
}

Message cancelWarRequest() {
    return request(kCancelWar);
}

Message sendBackRequest(Id member) {
    return request(kSendBack, {member});
}

void unlockUnionWarSite(Id leader, SlotPayment payment) {
    qz.net->rpc(request(kUnlockWarSite, {payment, leader}), Mask::Clear);
}

void unionWar_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_getUnionWarInfo, getUnionWarInfoBack);
    net.addEventListener(Qmb_unlockUnionWarSite, unlockUnionWarSiteBack);
    net.addEventListener(Qmb_unionWarNotify, unionWarNotify);
    net.addEventListener(Qmb_unionWarAddItemNotify, unionWarAddItemNotify);
    net.addEventListener(Qmb_unionWarAllyWarCancel, onAllyWarCancel);
    net.addEventListener(Qmb_unionWarAllyWarReturn, onUnionWarAllyWarReturn);
}

}  // namespace qelt
