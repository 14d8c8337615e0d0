/*
 * Sends the purchase commands and applies their replies to the shared state in dd. Each request
 * function packs its arguments for one command, and addOfferListeners ties that command's reply to
 * a handler. A handler checks the code first and leaves dd alone on failure, since the rest of the
 * reply is read only on success. The charge list takes one step more: its offers are sorted into
 * OfferSlots, which then writes the ids and end times to dd.mygifts.
 */
#include "message/personal/offers.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/personal.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using Offer = OfferList::Offer;

// The `type` of an offer's config row.
enum class ChargeType {
    Starter = 2,
    SurpriseEx = 6,
    Surprise = 11,
    Bonus = 13,
    Level = 100,
    Resources = 200,
    Event = 500,
    Weekly = 600,
    Once = 700,
};

// One candidate for each of the HUD's offer slots; an id of 0 is none.
struct OfferSlots {
    Offer surprise, once, level, active, ex, res, bonus;

    // For most types the last offer seen wins. An Event replaces whatever active holds, while a
    // Weekly only fills it when empty, so the Event wins in either order. Among Level offers the
    // lowest id wins: 105 then 103 leaves 103. A Starter enters level only when that is empty, but
    // once there it is compared by id like a Level. A type without a case changes nothing.
    void consider(const Offer& offer, ChargeType type) {
        switch (type) {
            case ChargeType::Surprise: surprise = offer; break;
            case ChargeType::Once: once = offer; break;
            case ChargeType::SurpriseEx: ex = offer; break;
            case ChargeType::Resources: res = offer; break;
            case ChargeType::Bonus: bonus = offer; break;
            case ChargeType::Event: active = offer; break;
            case ChargeType::Weekly: active = active.id == 0 ? offer : active; break;
            case ChargeType::Level: level = level.id == 0 || offer.id < level.id ? offer : level; break;
            case ChargeType::Starter: level = level.id == 0 ? offer : level; break;
        }
    }

    // Several slots share a button, so some offers give way to others.
    void store() const {
        // An offer that gives way is stored as id 0 and time 0, which also clears what an earlier
        // list left in those columns.
        const auto put = [](const char* idColumn, const char* timeColumn, const Offer& offer, bool givesWay = false) {
            dd.mygifts.set(idColumn, givesWay ? 0 : offer.id).set(timeColumn, givesWay ? 0 : offer.endtime);
        };
        put("SurpriseRechargeId", "SurpriseRechargeTime", surprise);
        put("OnceCharge", "OnceChargeTime", once, surprise.id != 0);
        put("LevelRechargeId", "LevelRechargeTime", level, ex.id != 0);
        // The test looks at the candidates, not at what was stored: a level offer hidden by ex
        // still keeps active hidden.
        put("ActiveCharge", "ActiveChargeTime", active, surprise.id != 0 || once.id != 0 || level.id != 0);
        put("SurpriseRechargeIdEx", "SurpriseRechargeTimeEx", ex);
        put("ResCharge", "ResChargeTime", res);
        put("BonusCharge", "BonusChargeTime", bonus);
    }
};

Code onVipActivation(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable period = m.getRow(tables::mylists());
    const Count gold = m.getLong();
    const auto item = ItemCount::read(m);

    // A start of 0 means there is no period to record, so the VIP queue keeps its row.
    if (period["start"] > 0) dd.mylists.upsert("type", queue::Vip).assign(period.row(1));
    dd.gold(gold);
    item.apply();
    return code;
}

GainResult onCardTakePrepaidCard(Message& m) {
    GainResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto claimed = decode<MonthCardClaimed>(m);
    result.gained = claimed.daily;
    dd.gold(claimed.gold);
    return result;
}

// The gold comes with the charge push.
Code onTestCharge(Message& m) {
    return m.getCode();
}

// The slots start empty for each list, so a type that is no longer offered has its columns set
// back to 0. Offers without a config row stay in the returned list but get no slot.
OfferList onGetChargeLists(Message& m) {
    OfferList list{m.getCode()};
    if (!list.code.ok()) return list;
    list.offers = decode<OffersListed>(m).offers;

    OfferSlots slots;
    for (const Offer& offer : list.offers) {
        if (const auto* config = dd.cfgCharge.find(offer.id)) slots.consider(offer, ChargeType(config->type));
    }
    slots.store();
    return list;
}

Code onRestrictedBonusTopupTakeBonus(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    const NetTable pack = m.getRow(tables::RestrictedGift());
    // Overwrites held packs with the same id; a pack that isn't held is not added.
    for (const auto held : dd.RestrictedGift) {
        if (held["id"] == pack["id"]) held.assign(pack.row(1));
    }
    return code;
}

}  // namespace

Message vipActivationRequest(Id item) {
    return request(kVipActivation, {item});
}

Message monthCardRequest(int card) {
    return request(kClaimMonthCard, {card});
}

Message testChargeRequest(Id offer) {
    return request(kTestCharge, {offer});
}

Message chargeListsRequest() {
    return request(kChargeLists);
}

Message restrictedBonusRequest(Id pack) {
    return request(kRestrictedBonus, {pack, {}});
}

void addOfferListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_vip_Activation, onVipActivation);
    net.addEventListener(Qmb_card_TakePrepaidCard, onCardTakePrepaidCard);
    net.addEventListener(Qmb_charge_TestCharge, onTestCharge);
    net.addEventListener(Qmb_charge_GetTopupLists, onGetChargeLists);
    net.addEventListener(Qmb_RestrictedBonusTopupTakeBonus, onRestrictedBonusTopupTakeBonus);
}

}  // namespace qelt
