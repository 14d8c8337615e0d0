/*
 * Handles rewards, invitation and gift codes, lucky gold, item exchange and city skins. Replies
 * that change belongings write them to `dd` before the result is returned. Lucky gold forms a
 * chain: each grab stores the next packet's index and the last packet's id, from which the next
 * grab and detail requests are built.
 */
#include "message/events/rewards.h"

#include "framework/net_layer.h"
#include "framework/upward/dialogs.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/events.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGiftCode = 8;

Code onTaskNewbieTakeBonus(Message& m) {
    return readOutcome(m, "领取成功");
}

InvitationInfo onGetInvitationCodeInfo(Message& m) {
    return readAnswer<Invitations>(m);
}

InviteeEvents onGetInviteeSnsInfo(Message& m) {
    InviteeEvents result{m.getCode()};
    if (!result.code.ok()) return result;
    auto told = decode<InviteeEventRows>(m);
    result.cursor = told.cursor;
    // Only this page's events are returned. The cursor goes into the next `inviteeEventsRequest`
    // until it comes back as 0.
    for (InviteeEvent& e : told.rows) {
        result.byId[e.id] = {e.time, e.playerid, std::move(e.playername.value), e.event, e.jifen};
    }
    return result;
}

UsedInvitation UseInvitationCode(Message& m) {
    return readAnswer<OwnInvitation>(m);
}

// What follows the code only repeats the request.
Code onTakeGroupGiftCodeBonus(Message& m) {
    return getCodeWithTip(m);
}

LuckyGoldGrab onQmb_LuckyGoldGrab(Message& m) {
    LuckyGoldGrab grab{getCodeWithTip(m)};
    if (!grab.code.ok()) return grab;
    const auto grabbed = decode<LuckyGoldGrabbed>(m);
    grab.type = CandyOutcome(grabbed.outcome);
    grab.GoldCount = grabbed.won;

    // Written for every accepted outcome, even one without gold, since the next request reads
    // `BonusIndex` and the winners' list reads `BonusLast`.
    dd.BonusCount = grabbed.packetsLeft;
    dd.BonusIndex = grabbed.nextPacket;
    dd.gold(grabbed.gold);
    dd.BonusLast = grabbed.packet;
    // Other outcomes leave an offer stored earlier untouched.
    if (grab.type == CandyOutcome::SurpriseOffer) {
        dd.mygifts.set("BonusCharge", grabbed.offer).set("BonusChargeTime", grabbed.offerEnd);
    }

    // The cast above accepts any number, so this range check keeps unknown outcomes away from the
    // dialog. It relies on `TooLate` being the lowest and `SurpriseOffer` the highest enumerator;
    // a new one outside them would show nothing.
    const bool known = grab.type >= CandyOutcome::TooLate && grab.type <= CandyOutcome::SurpriseOffer;
    if (Dialogs* shown = sceneDialogs(); shown && known) {
        // Only `Gold` passes an amount; for other outcomes the dialog gets 0, whatever the reply
        // says was won. Without a scene to show it, the result is still returned.
        shown->onShowSureEx(grab.type, grab.type == CandyOutcome::Gold ? grab.GoldCount : 0);
    }
    return grab;
}

LuckyGoldDetail onQmb_GetLuckyGoldDetail(Message& m) {
    return readAnswer<LuckyGoldWinners>(m, getCodeWithTip(m));
}

Code onQmb_ItemExchange(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    for (const HeldItem& item : decode<ItemExchanged>(m).items) ItemCount{item}.apply();
    return code;
}

AvatarResult onQmb_SetAvatar(Message& m) {
    const auto shown = readAnswer<AvatarShown>(m, getCodeWithTip(m));
    if (!shown.code.ok()) return shown;
    // Applied for a query too, as the reply carries the item record with every action; only the
    // success text is kept for real changes.
    ItemCount{shown.item}.apply();
    if (shown.action != AvatarAction::Query) showSuccess("道具使用成功 ！");
    return shown;
}

}  // namespace

Message newbieBonusRequest() {
    return request(kNewbieBonus);
}

Message invitationInfoRequest() {
    return request(kInvitationInfo);
}

Message inviteeEventsRequest(Id cursor) {
    return request(kInviteeEvents, {cursor});
}

Message useInvitationRequest(std::string_view code) {
    return request(kUseInvitation, {code});
}

Message invitationBonusRequest() {
    return request(kInvitationBonus);
}

Message giftCodeRequest(std::string_view code) {
    return request(kUseGiftCode, {code, {}});
}

Message luckyGoldGrabRequest() {
    // Sends the index that the previous grab stored, so two requests built before a reply name the
    // same packet.
    return request(kLuckyGoldGrab, {dd.BonusIndex});
}

Message luckyGoldDetailRequest() {
    return request(kLuckyGoldDetail, {dd.BonusLast});
}

Message itemExchangeRequest(Id recipe) {
    return request(kItemExchange, {recipe});
}

Message setAvatarRequest(AvatarAction action, Id skin) {
    return request(kSetAvatar, {action, skin});
}

void addRewardCodeListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_TaskNewbieTakeBonus, onTaskNewbieTakeBonus);
    net.addEventListener(Qmb_GetInvitationCodeInfo, onGetInvitationCodeInfo);
    net.addEventListener(Qmb_GetInviteeSnsInfo, onGetInviteeSnsInfo);
    net.addEventListener(Qmb_UseInvitationCode, UseInvitationCode);
    // Taking the bonus is answered with the same `Invitations` record as the query, so one handler
    // serves both and a change to it affects both.
    net.addEventListener(Qmb_TakeInvitationBonus, onGetInvitationCodeInfo);
    net.addEventListener(Qmb_TakeGroupGiftCodeBonus, onTakeGroupGiftCodeBonus);
    net.addEventListener(Qmb_LuckyGoldGrab, onQmb_LuckyGoldGrab);
    net.addEventListener(Qmb_GetLuckyGoldDetail, onQmb_GetLuckyGoldDetail);
    net.addEventListener(Qmb_ItemExchange, onQmb_ItemExchange);
    net.addEventListener(Qmb_SetAvatar, onQmb_SetAvatar);
}

}  // namespace qelt
