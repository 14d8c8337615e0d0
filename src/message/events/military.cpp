#include "message/events/military.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/events.h"
#include "protocol/heroes.h"
#include "protocol/world.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

MonsterDetail onMapGetMonsterDetail(Message& m) {
    MonsterDetail monster{m.getCode()};
    if (!monster.code.ok()) return monster;
    m.skip(2);  // its server and cell
    m.read(monster.npcId, monster.nowHP, monster.MaxHP, monster.state, monster.stateTime);
    return monster;
}

Prisoner readPrisoner(Message& m) {
    Prisoner p{m.getLong(), m.getString(3), m.getString(15)};
    m.read(p.playerico, p.playerlevel, p.playerpos);
    m.skip(4);
    m.read(p.herohid, p.heroid, p.herolevel, p.heroprisonState, p.executestart, p.executeTime, p.releaseTime,
           p.actionCD, p.freezeCD);
    m.skip(4);
    return p;
}

Prisoners onGetPrisonLists(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    return {code, m.getList(readPrisoner)};
}

PrisonActionResult onPrisonAction(Message& m) {
    PrisonActionResult result{getCodeWithTip(m)};
    if (result.code.ok()) m.read(result.action, result.playerUid, result.hid, result.actionCD, result.freezeCD);
    return result;
}

Code onPrisonOpenSlot(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    Count slots, gold;
    m.read(slots, gold);
    dd.gold(gold);
    dd.myinfo.set("GeneralPrisonCnt", slots);
    return code;
}

RebornHero onGeneralReborn(Message& m) {
    const Code code = getCodeWithTip(m);
    return {code, code.ok() ? m.getLong() : 0};
}

SoldierTech readSoldierTech(Message& m) {
    SoldierTech tech;
    m.read(tech.level, tech.point, tech.attack, tech.hp, tech.needpoint, tech.nextattack, tech.nexthp);
    return tech;
}

SoldierTechs onQmb_GetSoldierTech(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    return {code, m.getList(readSoldierTech)};
}

SoldierTechPromotion onSoldierTechPromote(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    return {code, Long(m.getInt()) + 1, readSoldierTech(m)};
}

XmasTree onQmb_AllyXmasTreeAction(Message& m) {
    XmasTree tree{getCodeWithTip(m)};
    if (!tree.code.ok()) return tree;
    m.read(tree.type);
    m.skip(3);  // one reserved, then the event's start and end
    const auto donated = ItemCount::read(m);
    m.read(tree.nowlevel, tree.nowjifen);
    tree.tid = donated.item;
    donated.apply();
    return tree;
}

}  // namespace

Message monsterDetailRequest(Id cell) {
    return request(kMonsterDetail, {{}, cell});
}

Message prisonersRequest() {
    return request(kPrisonerList, {0});
}

Message prisonActionRequest(PrisonAction action, Id owner, Id hid) {
    return request(kPrisonAction, {action, owner, hid});
}

Message openPrisonSlotRequest() {
    return request(kOpenPrisonSlot, {dd.myinfo["GeneralPrisonCnt"] + 1});
}

Message heroRebirthRequest(Id hid) {
    return request(kHeroRebirth, {hid});
}

Message soldierTechRequest() {
    return request(kSoldierTech);
}

Message promoteSoldierTechRequest(int type) {
    return request(kPromoteSoldierTech, {type - 1});
}

Message xmasTreeRequest(TreeAction action) {
    return request(kXmasTree, {action, 0});
}

void addMilitaryListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_MapGetMonsterDetail, onMapGetMonsterDetail);
    net.addEventListener(Qmv_GetPrisonLists, onGetPrisonLists);
    net.addEventListener(Qmv_PrisonAction, onPrisonAction);
    net.addEventListener(Qmv_PrisonOpenSlot, onPrisonOpenSlot);
    net.addEventListener(Qmv_GeneralReborn, onGeneralReborn);
    net.addEventListener(Qmb_GetSoldierTech, onQmb_GetSoldierTech);
    net.addEventListener(Qmb_SoldierTechPromote, onSoldierTechPromote);
    net.addEventListener(Qmb_AllyXmasTreeAction, onQmb_AllyXmasTreeAction);
}

}  // namespace qelt
