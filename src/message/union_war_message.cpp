/*
 * Reads the answers and pushes about alliance wars, and builds the requests. What arrives is
 * handed on to the listeners, and two readers also write to `dd`: a paid slot updates an item
 * count and the gold, and a war notice changes `dd.myUnionBattle`. Both the full detail and the
 * notice of a single slot turn a member's record into a row through `memberOf`. `qz.net` must be
 * set before the listeners are bound.
 */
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

constexpr int kColumnsBeforeLeader = 4;

WarDetail getUnionWarInfoBack(Message& m) {
    WarDetail war{m.getCode()};
    if (!war.code.ok()) {
        cclog("no war detail: {}", errorCode(war.code));
        return war;
    }
    WarDetailRecord detail = decode<WarDetailRecord>(m);
    war.type = detail.type;
    war.site = detail.site;
    war.status = detail.status;
    war.statusStart = detail.statusStart;
    war.statusEnd = detail.statusEnd;
    war.currentSoldiers = detail.currentSoldiers;
    war.maxSoldiers = detail.maxSoldiers;
    war.slotOpened = detail.slotOpened;
    war.buildMapID = detail.buildMapID;
    war.fighting = detail.fighting;
    // The reference is not const because `memberOf` moves the texts out; `detail` is not read
    // again afterwards.
    for (WarMemberRecord& member : detail.members) war.data.push_back(memberOf(member));
    return war;
}

WarSlotResult unlockUnionWarSiteBack(Message& m) {
    const auto u = readAnswer<WarSiteUnlocked>(m);
    // A refusal returns before `dd` is touched, so the item count and the gold stay as they were.
    if (!u.code.ok()) return u;
    setToolCount(u.nItemID, u.nItemCnt);
    dd.gold(u.nGold);
    return u;
}

WarNotice unionWarNotify(Message& m) {
    m.skip();
    WarNotice notice{m.get<WarChange>()};
    // These two reasons name the war by its leader alone, in the fifth column. When no row
    // matches, `removed` stays 0.
    if (notice.reason == WarChange::Ended || notice.reason == WarChange::Cancelled) {
        m.skip(kColumnsBeforeLeader);
        const Id leader = m.getLong();  // the row is cut short here
        if (dd.myUnionBattle.removeRow("attackUid", leader)) notice.removed = leader;
    } else {
        // `attackUid` is the key, so a second notice about the same leader overwrites the row
        // instead of adding one.
        const NetTable war = m.getRow(tables::myUnionBattle());
        dd.myUnionBattle.upsert("attackUid", war["attackUid"]).assign(war.row(1));
    }
    return notice;
}

WarSlotNotice unionWarAddItemNotify(Message& m) {
    m.skip();
    auto change = decode<WarSlotChange>(m);
    return {change.leader, change.slot, memberOf(change.member)};
}

Code onAllyWarCancel(Message& m) {
    return m.getCode();
}

WarReturnResult onUnionWarAllyWarReturn(Message& m) {
    return readAnswer<SendBack>(m);
}

}  // namespace

WarMember memberOf(WarMemberRecord& r) {
    const auto& [gInfantryNums, gInfantryLevel, gCavalryNums, gCavalryLevel, gArcherNums, gArcherLevel] = r.academy;
    // Filled by position, so this must follow the order of the fields in `WarMember`. Many
    // neighbours are plain numbers, and two that were swapped would still compile.
    return {r.uid,          std::move(r.name.value),
            r.face,         r.startTime,
            r.arrival,      std::move(r.heroName.value),
            r.heroGID,      r.heroLevel,
            r.soldiers,     gInfantryNums,
            gInfantryLevel, gCavalryNums,
            gCavalryLevel,  gArcherNums,
            gArcherLevel,   r.unionJob};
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
