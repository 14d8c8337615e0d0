/*
 * Shows one offer in a popup, whatever source it comes from. findOffer() turns a gift slot, a
 * config row, the spree table or a mall item into the same ShownOffer, which showList() keeps in
 * _offer for the drawing, the countdowns and the payment. onShowSurpriseRecharge() has to run
 * before onBefore(), because kind, id and callback are set there. Payment leaves through
 * startPurchase() or, for the mall, a request of its own, and the popup closes when the matching
 * event arrives.
 */
#include "game/view/charge/surprise_recharge_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "message/global_message.h"
#include "message/personal/offers.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr Id kCoupon = 1255;
constexpr Long kZheUnit = 10;  // a mall item's discount is given in tenths of a percent
// Five gifts a line, 135 apart from 15, in lines 167 high; the tip stands 65 right of a gift's corner and 110 above.
constexpr float kLineHeight = 167, kCellLeft = 15, kCellPitch = 135, kCellRaise = 8;
constexpr Vec2 kTipPoint{65, 110};
constexpr float kBalloonLeftEdge = 100;
constexpr float kViewBelowMiddle = 350;
// The comparison in infoText() is strict at both ends, so the ids 61041 to 61049 count as resource
// offers.
constexpr Id kAllianceResourceOffers[] = {61040, 61050};  // both excluded

// The gold line shows getgold alone, while the gold cell among the gifts adds moregold: 500 and
// 200 give a line of 500 and a cell of 700.
ShownOffer fromConfig(const ChargeRow& row, Seconds end) {
    return {.id = row.id,
            .end = end,
            .name = langString(row.name),
            .value = std::to_string(row.value),
            .gold = row.getgold,
            .old = row.yuanjia,
            .price = row.goldforshow,
            .sign = row.fuhao,
            .gifts = row.otherthing,
            .goldCell = row.getgold + row.moregold,
            .box = row.leaguebox,
            .product = StoreProduct{row.product, row.gold},
            .alliancegold = row.alliancegold};
}

// One column of dd.mygifts holds the charge's id and another its end. An id that has no config row
// means no offer. The end is not compared with the clock, so an offer that has run out is still
// returned.
std::optional<ShownOffer> fromSlot(const char* idColumn, const char* timeColumn) {
    const ChargeRow* row = dd.cfgCharge.find(dd.mygifts[idColumn]);
    if (!row) return std::nullopt;
    return fromConfig(*row, dd.mygifts[timeColumn]);
}

// This pack carries all its columns itself, so cfgCharge is not asked. Only row 1 is read, and the
// name is used as it stands, without langString(). alliancegold keeps its default of 0.
std::optional<ShownOffer> spreePack() {
    if (dd.EvtSpreeATopup.empty()) return std::nullopt;
    const ConstTableRow pack = dd.EvtSpreeATopup.row(1);
    return ShownOffer{.id = pack["id"],
                      .end = pack["endtime"],
                      .name = pack.text("name"),
                      .value = std::to_string(pack["value"]),
                      .gold = pack["getgold"],
                      .old = pack["yuanjia"],
                      .price = pack["goldforshow"],
                      .sign = pack.text("fuhao"),
                      .gifts = pack.text("otherthing"),
                      .goldCell = pack["getgold"] + pack["moregold"],
                      .box = pack.as<int>("leaguebox"),
                      .product = StoreProduct{pack.text("product"), pack["gold"]}};
}

// The search runs to the end of the table, so if an id stood there twice the later row would win.
// Gold, product, gold cell and box keep their defaults; the absent gold is what hides the gold
// line in showList().
std::optional<ShownOffer> mallItem(Id id) {
    ConstTableRow found;
    for (const auto row : dd.myEvtMall) {
        if (row["id"] == id) found = row;
    }
    if (!found) return std::nullopt;
    return ShownOffer{.id = id,
                      .end = found["latetime"],
                      .name = langString(found["name"]),
                      .value = effectAmountText(found["zhe"], kZheUnit),
                      .old = found["yuan"],
                      .price = found["xian"],
                      .gifts = found.text("jiang")};
}

std::vector<Gift> cellsOf(const ShownOffer& offer) {
    return packContents(offer.goldCell, offer.box, offer.gifts);
}

// The title's figures stand apart.
std::string spacedTime(Seconds left) {
    std::string spaced;
    // Each colon becomes three spaces and other characters pass unchanged, so 01:02:03 turns into
    // 01   02   03.
    for (const char c : zeroWhenDone(left)) spaced += c == ':' ? std::string("   ") : std::string(1, c);
    return spaced;
}

}  // namespace

// Only the tower mall and the limited packs use the id; the other kinds find theirs in the
// player's own data.
std::optional<ShownOffer> SurpriseRechargeLayer::findOffer(OfferKind kind, Id id) {
    switch (kind) {
        case OfferKind::SurpriseEx: return fromSlot("SurpriseRechargeIdEx", "SurpriseRechargeTimeEx");
        case OfferKind::Active: return fromSlot("ActiveCharge", "ActiveChargeTime");
        case OfferKind::Merchant: return fromSlot("ResCharge", "ResChargeTime");
        case OfferKind::Bonus: return fromSlot("BonusCharge", "BonusChargeTime");
        case OfferKind::Once: return fromSlot("OnceCharge", "OnceChargeTime");
        case OfferKind::CrossServer: return spreePack();
        case OfferKind::TowerMall: return mallItem(id);
        case OfferKind::LimitedPack: {
            const ChargeRow* row = dd.cfgCharge.find(id);
            if (!row) return std::nullopt;
            // The end comes from the event's shared record, not from the pack's row, so it is the
            // same for whichever pack is asked for.
            return fromConfig(*row, dd.RestrictedGiftInfo["chongExpired"]);
        }
        case OfferKind::Surprise:
        default:
            // The surprise slot goes before the level slot. Once it holds an id, the level slot is
            // not tried, even when that id has no config row. showsTimeInTitle() tests the same
            // column, and the two must agree on which offer is up.
            if (dd.mygifts["SurpriseRechargeId"] != 0) return fromSlot("SurpriseRechargeId", "SurpriseRechargeTime");
            return fromSlot("LevelRechargeId", "LevelRechargeTime");
    }
}

void SurpriseRechargeLayer::onCreate() {
    onTap("view/pay", [this] { onPay(child<Widget>("view/pay")); });
    onTap("view/pay1", [this] { onPay1(); });
    child<GiftRow>("view/list/gifts").onGiftTap([this](GiftSlot& slot) {
        child<GiftBalloon>("tips").showAt(slot, slot.toScreen(kTipPoint), kBalloonLeftEdge);
    });
    // On a screen 1136 high the view is put at 568 - 350 = 218.
    child<Widget>("view").setPosition(0, float(qz.height) / 2 - kViewBelowMiddle);
    onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) show("tips", false);
    });
}

void SurpriseRechargeLayer::onShowSurpriseRecharge(const OfferArgs& args) {
    const int kind = int(args.kind);
    // A number outside the known kinds is shown as a surprise offer. LimitedPack is the upper
    // bound here, so a kind placed after it in the enum needs this bound moved too.
    _Acive = kind >= 0 && kind <= int(OfferKind::LimitedPack) ? args.kind : OfferKind::Surprise;
    _id = args.id;
    _callback = args.callback;
    // onPay() may have switched the button off during an earlier opening, and the screen keeps
    // that state.
    child<Widget>("view/pay").setActive(true);
}

bool SurpriseRechargeLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_notify_SNCharge, [this](const Topup& topup) { onSNCharge(topup); }));
    whileOpen(
        qz.net->registerEvent(Qmb_notify_EvtMallBuy, [this](const MallPurchase& purchase) { onEvtMallBuy(purchase); }));
    eachSecond();
    auto& title = child<Countdown>("view/head/time");
    title.setFormat(spacedTime);
    // The two countdowns exclude each other: this one has an end only when the time belongs in the
    // title, the one below only when it does not and no alliance text takes its line. Both read
    // the state at the time of asking, so they follow _offer.
    title.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (!showsTimeInTitle()) return std::nullopt;
        return offerEnd();
    });
    auto& info = child<Countdown>("view/info");
    info.setFormat(zeroWhenDone);
    info.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (showsTimeInTitle() || infoText()) return std::nullopt;
        return offerEnd();
    });
    // showList() has to come before update(), as it sets the _offer from which update() takes the
    // end and the alliance text.
    showList();
    update();
    return true;
}

void SurpriseRechargeLayer::onEnd() {
    show("tips", false);
    child<GiftRow>("view/list/gifts").setGifts({});
}

void SurpriseRechargeLayer::freePictures() {
    setPicture("view/head/titleImage", kNoPicture);
}

bool SurpriseRechargeLayer::onReturn() {
    show("tips", false);
    // The callback is called through a copy. If it opens this popup again, _callback is assigned
    // anew, and without the copy the function would be replaced while it runs.
    if (const auto callback = _callback) callback();
    return false;
}

bool SurpriseRechargeLayer::showsTimeInTitle() const {
    // The surprise kind counts only while its own slot is filled; when the level offer stands in
    // for it, the time goes below the gifts.
    const bool surprise = _Acive == OfferKind::Surprise && dd.mygifts["SurpriseRechargeId"] != 0;
    return surprise || _Acive == OfferKind::Merchant || _Acive == OfferKind::Bonus;
}

void SurpriseRechargeLayer::showList() {
    _offer = findOffer(_Acive, _id);
    show("tips", false);
    const bool inTitle = showsTimeInTitle();
    setPicture("view/head/titleImage", inTitle ? "images/ui/chongzhi_time.png" : "images/icon/charge/301.png");
    show("view/head/time", inTitle);
    const bool noted = _Acive == OfferKind::Surprise || _Acive == OfferKind::Merchant;
    // With the time in the title, this line holds the once-only note, or nothing for a bonus
    // offer. Otherwise it is only cleared here, and update() writes the time or the alliance text.
    setText("view/info", inTitle ? (noted ? langString("仅此一次，机不可失！") : "") : "");

    // Whatever has passed is shown all the same, its time at zero; only a missing offer leaves the popup empty.
    const ShownOffer offer = _offer.value_or(ShownOffer{});
    setText("view/name", offer.name);
    show("view/value", _offer.has_value());
    setText("view/value", fmt::format("{}%", offer.value));
    show("view/goldLine", offer.gold.has_value());
    setText("view/goldLine/gold", std::to_string(offer.gold.value_or(0)));

    const bool mall = _Acive == OfferKind::TowerMall;
    show("view/pay", !mall);
    show("view/pay1", mall);
    show("view/coupons", mall);
    show("view/prices", _offer.has_value());
    // Mall prices are in gold and may be lowered by coupons, so this branch shows the coupon
    // stock. The other kinds put the offer's own currency sign before the price.
    if (mall) {
        setText("view/prices/old", fmt::format("💰{}", offer.old));
        setText("view/prices/price", fmt::format("💰{}", offer.price));
        setPicture("view/coupons/couponIcon", getToolsIcon(kCoupon));
        const Count held = getToolsCount(kCoupon);
        setText("view/coupons/couponCount", countText(held));
        const Count usable = usableCoupons(offer.price, held);
        setText("view/couponLine", usable > 0 ? langString("可使用{0}抵扣券", usable) : langString("您没有抵扣券"));
    } else {
        setText("view/couponLine", "");
        setText("view/prices/old", priceText(offer.sign, offer.old));
        setText("view/prices/price", priceText(offer.sign, offer.price));
    }
    show("view/couponLine", mall);

    const std::vector<Gift> cells = _offer ? cellsOf(offer) : std::vector<Gift>{};
    auto& list = child<ScrollView>("view/list");
    auto& gifts = list.child<GiftRow>("gifts");
    gifts.setGifts(cells);
    // The gold and the box are counted in, whether the offer gives them or not.
    const std::size_t items = _offer && offer.gifts != "0" ? giftPack(offer.gifts).size() : 0;
    // Five cells fill a line, rounded up, with two lines at least. Three gifts count as five
    // cells, which is one line raised to two; nine count as eleven cells, three lines and a height
    // of 501.
    const std::size_t lines = std::max<std::size_t>(2, (items + 2 + 4) / 5);
    const float height = kLineHeight * float(lines);
    list.setInnerSize({list.size().width, height});
    for (GiftSlot* slot : gifts.slots()) {
        // Tags start at 1. Tag 8 gives n = 7, the third place of the second line: x = 15 + 2 * 135
        // = 285, and y = 334 + 8 - 167 - 167 = 8 in a list of two lines. Heights are measured from
        // the bottom, so later lines have the smaller y.
        const auto n = std::size_t(slot->tag() - 1);
        slot->setAnchor({0, 0});
        slot->setPosition(kCellLeft + kCellPitch * float(n % 5),
                          height + kCellRaise - kLineHeight - kLineHeight * float(n / 5));
    }
    list.scrollToTop();
}

// The offer's end; one without an offer is over now.
Seconds SurpriseRechargeLayer::offerEnd() const {
    return _offer ? _offer->end : getServerTime();
}

// What an alliance's offer says in place of its time.
std::optional<std::string> SurpriseRechargeLayer::infoText() const {
    if (_Acive != OfferKind::Active || !_offer) return std::nullopt;
    // Tested before the alliance gold, so an offer in this range shows the resource text even if
    // it gives gold as well.
    const bool resources = _offer->id > kAllianceResourceOffers[0] && _offer->id < kAllianceResourceOffers[1];
    if (resources) return langString("充值后，所有联盟成员获得资源赠礼");
    if (_offer->alliancegold > 0) return langString("充值后，联盟每个成员均可获得{0}金币奖励。", _offer->alliancegold);
    return std::nullopt;
}

// The time left goes to the title or below the gifts, unless the offer says something else there.
void SurpriseRechargeLayer::update() {
    if (showsTimeInTitle()) return child<Countdown>("view/head/time").refresh();
    // A text written here stays, because the countdown on the same label has no end while
    // infoText() gives one.
    if (const auto text = infoText()) return setText("view/info", *text);
    child<Countdown>("view/info").refresh();
}

void SurpriseRechargeLayer::onPay(Widget& button) {
    const Id charge = _offer ? _offer->id : 0;
    const auto product = _offer ? _offer->product : std::nullopt;
    // Without an offer the rule is called with id 0 and no product. After a test charge the button
    // stays off until the popup is next opened.
    if (startPurchase(charge, product, {.delayedOn = &button}) == PurchaseRoad::TestCharge) button.setActive(false);
}

void SurpriseRechargeLayer::onPay1() {
    // An id of 0 sends nothing. The popup stays open after the request and is closed by
    // onEvtMallBuy().
    if (_id != 0) qz.net->rpc(mallBuyRequest(_id), Mask::Clear);
}

void SurpriseRechargeLayer::onSNCharge(const Topup& topup) {
    // A top-up whose charge is not in the config leaves the popup alone. The test is on the table,
    // not on the offer shown, so a known charge bought elsewhere closes the popup too.
    if (!dd.cfgCharge.find(topup.charge)) return;
    qz.net->rpc(chargeListsRequest(), Mask::Clear);
    showTopupReward(topup);
    close();
}

void SurpriseRechargeLayer::onEvtMallBuy(const MallPurchase&) {
    close();
}

}  // namespace qelt
