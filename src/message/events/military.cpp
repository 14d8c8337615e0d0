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
    const auto npc = decode<NpcCell>(m);
    return {monster.code, npc.npcId, npc.nowHP, npc.MaxHP, npc.state, npc.stateTime};
}

Prisoners onGetPrisonLists(Message& m) {
    Prisoners list{getCodeWithTip(m)};
    if (!list.code.ok()) return list;
    for (PrisonerRecord& p : decode<PrisonerRows>(m).rows) {
        list.rows.push_back({p.owner, std::move(p.flag.value), std::move(p.ownerName.value), p.ownerAvatar,
                             p.ownerLevel, p.ownerCell, p.hid, p.kind, p.level, p.state, p.executestart, p.executeTime,
                             p.releaseTime, p.actionCD, p.freezeCD});
    }
    return list;
}

PrisonActionResult onPrisonAction(Message& m) {
    PrisonActionResult result{getCodeWithTip(m)};
    if (!result.code.ok()) return result;
    const auto done = decode<PrisonActionDone>(m);
    return {result.code, done.action, done.owner, done.hid, done.actionCD, done.freezeCD};
}

Code onPrisonOpenSlot(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    const auto opened = decode<SlotOpened>(m);
    dd.gold(opened.gold);
    dd.myinfo.set("GeneralPrisonCnt", opened.open);
    return code;
}

RebornHero onGeneralReborn(Message& m) {
    const Code code = getCodeWithTip(m);
    return {code, code.ok() ? decode<HeroRebirth>(m).hid : 0};
}

SoldierTechs onQmb_GetSoldierTech(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    return {code, decode<SoldierTechRows>(m).rows};
}

SoldierTechPromotion onSoldierTechPromote(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return {code};
    const auto promoted = decode<SoldierTechPromoted>(m);
    return {code, Long(promoted.line) + 1, promoted.tech};
}

XmasTree onQmb_AllyXmasTreeAction(Message& m) {
    XmasTree tree{getCodeWithTip(m)};
    if (!tree.code.ok()) return tree;
    const auto state = decode<XmasTreeState>(m);
    tree.type = state.action;
    tree.nowlevel = state.nowlevel;
    tree.nowjifen = state.nowjifen;
    tree.tid = state.donated.item;
    ItemCount{state.donated}.apply();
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
