/*
 * Handles what an alliance gives its members: shop, technologies and donations, gift boxes, help
 * and transports. Replies mostly carry new totals, not changes, so listeners overwrite the funds,
 * points and gold in dd, and work out a gain themselves where the reply doesn't state it.
 * Technologies arrive either as a full table, which replaces dd.myUnionTecs, or singly through
 * storeTechnology. Help requests pass through HelpLists, which is read from a message first and
 * applied to dd as a second step.
 */
#include "message/union/perks.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/request.h"
#include "protocol/alliance.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// The order is that of the own helps in a HelpBlock: entry 1 there belongs to SecondBuild.
// Reordering this array would put a help on the wrong queue.
constexpr std::array kHelpedQueues{queue::Build, queue::SecondBuild, queue::Research};

// Updates the row with this id or adds one if there is none, so a technology that dd doesn't know
// yet needs no special care.
void storeTechnology(const NetTable& technology) {
    dd.myUnionTecs.upsert("id", technology["id"]).assign(technology.row(1));
}

NetTable readBoxLevel(Message& m) {
    return m.getRow(NetTable::plain({"boxlevel", "boxexp", "boxtotal"}));
}

UnionShop unionShopAction(Message& m) {
    const auto shown = readAnswer<UnionShopShown>(m);
    // Both are new totals, so they replace the old values. A refused action leaves them alone.
    if (shown.code.ok()) dd.myUnion.set("nAllyFunds", shown.funds).set("unionpoint", shown.points);
    return shown;
}

Code onGetMyAllyTec(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) dd.myUnionTecs = m.getRows(tables::myUnionTecs());
    return code;
}

// The whole message is read before dd is touched. The reads follow the order of the message:
// technology, offers, points and funds each with its gain, the item, then option, cooldown and
// gold. Moving one of them would shift all that come after it.
Donation onUpUnionTec(Message& m) {
    Donation result{m.getCode()};
    if (!result.code.ok()) return result;
    const NetTable technology = m.getRow(tables::myUnionTecs());
    result.technology = technology["id"];
    for (Donation::Offer& offer : result.offers)
        m.read(offer.type, offer.id, offer.count, offer.exp, offer.point, offer.fund);
    // These three are new totals meant for dd; the gains read beside them go to the caller in the
    // result.
    Count points, funds, gold;
    m.read(points, result.pointsGained, funds, result.fundsGained);
    const auto item = ItemCount::read(m);
    m.read(result.option, result.coolDownEnd, gold);

    storeTechnology(technology);
    dd.myUnion.set("nAllyFunds", funds).set("unionpoint", points);
    item.apply();
    dd.gold(gold);
    return result;
}

Code onUpgradeUnionTec(Message& m) {
    const Code code = m.getCode();
    if (code.ok()) storeTechnology(m.getRow(tables::myUnionTecs()));
    return code;
}

// The new funds stand behind the technology row, so that row must be read first even though both
// are stored later.
TecActivation onActUnionTec(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const NetTable technology = m.getRow(tables::myUnionTecs());
    const Count funds = m.getLong();

    storeTechnology(technology);
    dd.myUnion.set("nAllyFunds", funds);
    return {code, technology["id"], technology["level"], technology["exp"], technology["endtime"]};
}

TecCoolDown resetUnionTecCD(Message& m) {
    const auto reset = readAnswer<TecCoolDownReset>(m);
    if (reset.code.ok()) dd.gold(reset.gold);
    return reset;
}

// The box levels come after the action and box id for any action, the content and the gold balance
// only for Open. The levels are therefore read before the action is looked at, and stored last.
GiftBoxResult onUnionGiftAction(Message& m) {
    GiftBoxResult result{m.getCode()};
    if (!result.code.ok()) return result;
    m.read(result.action, result.box);
    const NetTable level = readBoxLevel(m);
    // Tests false if dd has no box with this id. The row must be used before the Delete below,
    // which takes it out of the table.
    const TableRow box = dd.myUnionGifts.findRow("id", result.box);
    if (box && result.action == GiftBoxAction::Open) {
        const NetTable content = m.getRow(NetTable::plain({"start", "type", "dropid", "count", "gold"}));
        const Count gold = m.getLong();
        box.assign(content.row(1));
        dd.gold(gold);
    }
    if (result.action == GiftBoxAction::Delete) dd.myUnionGifts.removeRow("id", result.box);
    dd.myUnion.row(1).assign(level.row(1));
    return result;
}

Code getUnionGiftsList(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable level = readBoxLevel(m);
    // Replaces the whole list, so an empty reply leaves no boxes behind.
    dd.myUnionGifts = m.getRows(tables::myUnionGifts());
    dd.myUnion.row(1).assign(level.row(1));
    return code;
}

// Returns nothing, as the lists are found in dd afterwards. On a refusal the lists already there
// stay.
void onGetAllyHelpLists(Message& m) {
    if (m.getCode().ok()) HelpLists::read(m).apply();
}

HelpAllResult onAllyHelpAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const auto helped = decode<HelpedAll>(m);
    // The reply names the requests of others that remain, so the old list is emptied before it is
    // filled again; otherwise those already helped would linger and the rest appear twice.
    dd.unionHelpList.clear();
    for (const HelpRecord& help : helped.others) dd.unionHelpList.push_back(helpRequestOf(help));

    // Must be computed before the points are overwritten. With 120 held and 150 in the reply the
    // gain is 30; one line later it would come out as 0.
    const Count gained = helped.points - dd.myUnion["unionpoint"];
    dd.myUnion.set("unionpoint", helped.points).set("nAllyFunds", helped.funds);
    return {code, gained};
}

RelationResult onSetAllyRelationship(Message& m) {
    return readAnswer<AllyRelation>(m);
}

Code onResourceTransport(Message& m) {
    return m.getCode();
}

}  // namespace

// Filled by position, so the order here must match the fields of HelpRequest.
HelpRequest helpRequestOf(const HelpRecord& h) {
    return {h.uid, h.name, h.official, h.hType, h.hid, h.lv, h.curHelp, h.maxHelp, h.endTime, h.face};
}

HelpRequest readHelpRequest(Message& m) {
    return helpRequestOf(decode<HelpRecord>(m));
}

HelpLists HelpLists::read(Message& m) {
    const auto block = decode<HelpBlock>(m);
    HelpLists lists;
    for (std::size_t i = 0; i < kHelpedQueues.size(); ++i) {
        const OwnHelpRecord& help = block.own[i];
        // An id of 0 means that no help is asked for on this queue, and its place in own stays
        // empty.
        if (help.id > 0)
            *lists.own.ofQueue(kHelpedQueues[i]) = OwnHelp{help.id, help.level, help.curHelp, help.maxHelp, help.end};
    }
    for (const HelpRecord& help : block.others) lists.others.push_back(helpRequestOf(help));
    return lists;
}

// Both lists are replaced whole, so a help that has ended disappears from dd.myHelp. The count in
// dd.myHelper is written only for queues that have a help.
void HelpLists::apply() const {
    dd.myHelp = own;
    for (const auto type : kHelpedQueues) {
        if (const auto& help = *dd.myHelp.ofQueue(type)) dd.myHelper.set(type, help->curHelp);
    }
    dd.unionHelpList = others;
}

Message unionShopRequest(UnionShopAction action, Id item, Count count) {
    return request(kUnionShop, {action, item, count});
}

Message donationRequest(Id technology, int option) {
    return request(kUnionDonate, {technology, option});
}

Message upgradeUnionTecRequest(Id technology) {
    return request(kUpgradeUnionTec, {technology});
}

Message activateUnionTecRequest(Id technology, Seconds duration) {
    return request(kActivateUnionTec, {technology, duration});
}

Message resetTecCoolDownRequest() {
    return request(kResetTecCoolDown);
}

Message giftBoxRequest(GiftBoxAction action, Id box) {
    return request(kGiftBox, {action, box});
}

Message giftBoxListRequest() {
    return request(kGiftBoxList);
}

Message allyHelpListsRequest() {
    return request(kAllyHelpLists);
}

Message helpAllRequest() {
    return request(kHelpAll);
}

Message allyRelationRequest(Id alliance, UnionRelation relation) {
    return request(kAllyRelation, {alliance, relation});
}

// The type demands exactly five amounts, so a caller fills a place even for a resource it doesn't
// send, and the order of the array is the order sent.
Message transportRequest(Id receiver, const std::array<Count, 5>& amounts) {
    return request(kSendTransport, {receiver, amounts});
}

// Needs qz.net to be set, like the other functions that add alliance listeners.
void addUnionPerkListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_union_shopAction, unionShopAction);
    net.addEventListener(Qmb_union_GetMyAllyTec, onGetMyAllyTec);
    net.addEventListener(Qmb_union_upUnionTec, onUpUnionTec);
    net.addEventListener(Qmb_union_upgradeUnionTec, onUpgradeUnionTec);
    net.addEventListener(Qmb_union_actUnionTec, onActUnionTec);
    net.addEventListener(Qmb_union_ResetTecCD, resetUnionTecCD);
    net.addEventListener(Qmb_union_unionGiftAction, onUnionGiftAction);
    net.addEventListener(Qmb_union_GetUnionGiftsList, getUnionGiftsList);
    net.addEventListener(Qmb_union_GetAllyHelpLists, onGetAllyHelpLists);
    net.addEventListener(Qmb_union_AllyHelpAction, onAllyHelpAction);
    net.addEventListener(Qmb_union_SetAllyRelationship, onSetAllyRelationship);
    net.addEventListener(Qmb_union_ResourceTransport, onResourceTransport);
}

}  // namespace qelt
