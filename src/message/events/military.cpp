/*
 * Covers monsters, the prison, hero rebirth, soldier technologies and the alliance's tree, pairing
 * each request builder with a reply handler. Most handlers return the decoded answer and leave
 * `dd` alone. Opening a prison slot updates the gold and the slot count, and the tree updates the
 * count of the donated item, so later requests and screens start from the server's figures.
 */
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
    return readAnswer<NpcCell>(m);
}

Prisoners onGetPrisonLists(Message& m) {
    return readAnswer<PrisonerRows>(m, getCodeWithTip(m));
}

PrisonActionResult onPrisonAction(Message& m) {
    return readAnswer<PrisonActionDone>(m, getCodeWithTip(m));
}

Code onPrisonOpenSlot(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    const auto opened = decode<SlotOpened>(m);
    dd.gold(opened.gold);
    // Takes the server's count instead of adding one, so a repeated reply does no harm.
    // `openPrisonSlotRequest` builds on this value.
    dd.myinfo.set("GeneralPrisonCnt", opened.open);
    return code;
}

RebornHero onGeneralReborn(Message& m) {
    return readAnswer<HeroRebirth>(m, getCodeWithTip(m));
}

SoldierTechs onQmb_GetSoldierTech(Message& m) {
    return readAnswer<SoldierTechRows>(m, getCodeWithTip(m));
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
    // Runs for every accepted action, not just a donation, because the reply carries the item
    // record each time.
    ItemCount{state.donated}.apply();
    return tree;
}

}  // namespace

Message monsterDetailRequest(Id cell) {
    // The first field is sent with its default value; the cell must stay second.
    return request(kMonsterDetail, {{}, cell});
}

Message prisonersRequest() {
    return request(kPrisonerList, {0});
}

Message prisonActionRequest(PrisonAction action, Id owner, Id hid) {
    return request(kPrisonAction, {action, owner, hid});
}

Message openPrisonSlotRequest() {
    // Asks for the slot after those open: with 2 open it sends 3. Until the reply has raised the
    // count, another request would name the same slot.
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
