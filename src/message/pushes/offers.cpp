// The pushes of completed purchases, top-up events and paid offers.
#include "message/item_count.h"
#include "message/pushes/common.h"
#include "state/config/item_rows.h"
#include "state/qz.h"

namespace qelt::pushes {
namespace {

constexpr int kReserved = 4;

// Builds the list of what a purchase brought. Bought and extra gold become one entry, so 600 and
// 60 show as 660. The balance isn't computed from that: `dd.gold` gets the message's own `gold`
// field.
Topup onSNCharge(Message& m) {
    skipUid(m);
    const auto done = decode<ToppedUp>(m);
    Topup topup{done.charge, {}};
    topup.gifts.push_back({GiftKind::Gold, 0, done.bought + done.onTop});
    // The alliance's box is listed only for a player who is in an alliance, and only if the
    // message names a box.
    if (dd.myUnion["unionid"] > 0 && done.box > 0) topup.gifts.push_back({GiftKind::UnionGift, done.box, 1});
    for (const GiftRecord& gift : done.gifts) topup.gifts.push_back(gift.gift());
    dd.gold(done.gold);
    return topup;
}

// Builds a new value and replaces the held one whole, so no reward of an earlier push stays
// behind. `onSNEvtSumTopup` does the same with its tiers.
void onSNEvtContinuousTopup(Message& m) {
    skipUid(m);
    const auto week = decode<DaysToppedUp>(m);
    ContinuousTopup topup{week.start, week.end, week.days, {}};
    for (const auto& reward : week.rewards) topup.reward.push_back(reward);
    dd.lianxuChong = std::move(topup);
}

void onSNEvtSumTopup(Message& m) {
    skipUid(m);
    const auto week = decode<AmountToppedUp>(m);
    CumulativeTopup topup{week.start, week.end, week.amount, {}};
    for (const auto& tier : week.tiers) topup.reward.push_back({tier.amount, tier.reward});
    dd.leijiChong = std::move(topup);
}

// The store's own prices, in the player's currency, are those of the offer that sells the same product.
void takeStorePrices(TableRow pack) {
    for (const ChargeRow& offer : dd.cfgCharge) {
        // The first offer with the same product wins. Without a match the three price columns of
        // the pack stay as they were read.
        if (offer.product != pack.text("product")) continue;
        pack.set("goldforshow", offer.gold).set("yuanjia", offer.yuanjia).set("fuhao", offer.fuhao);
        return;
    }
}

void onSNEvtSpreeATopup(Message& m) {
    skipUid(m);
    const NetTable event = m.getRow(NetTable::plain({"startime", "endtime", textCol("name", 32), "uiico"}));
    m.skip(1 + kReserved);  // the first is a background
    NetTable packs = m.getRows(tables::EvtSpreeATopup());
    // The event's single row is copied into every pack, so each one carries the times, name and
    // icon itself. The prices are looked up after that, by the pack's own product.
    for (const auto pack : packs) takeStorePrices(pack.assign(event.row(1)));
    // Without packs a default table is stored, not one that has columns and no rows, and the
    // former packs are gone either way.
    dd.EvtSpreeATopup = packs.empty() ? NetTable() : std::move(packs);
}

void onEvtRestrictedBonusTopup(Message& m) {
    // On iOS the push is left unread, and both tables keep what they had.
    if (qz.platform == Framework::kPlatformIos) return;
    skipUid(m);
    // The event precedes the packs in the message, so it must be read first, though it is stored
    // last.
    NetTable event = m.getRow(tables::RestrictedGiftInfo());
    m.skip(kReserved);
    dd.RestrictedGift = m.getRows(tables::RestrictedGift());
    dd.RestrictedGiftInfo = std::move(event);
}

void onSNEvtGoldReturn(Message& m) {
    skipUid(m);
    const auto rebate = decode<Rebate>(m);
    // The table comes with one row already in it, which `row(1)` below relies on.
    NetTable event = tables::withRow(tables::GoldActivity());
    event.row(1)
        .set("startTime", rebate.start)
        .set("activityEnd", rebate.end)
        .set("expiredEnd", rebate.claimEnd)
        .set("qianfenbi", rebate.perThousand)
        .set("xiaofeijinbi", rebate.spent);
    dd.GoldActivity = std::move(event);
}

void onSNLuckyGold(Message& m) {
    skipUid(m);
    const auto gold = decode<LuckyGold>(m);
    dd.BonusCount = gold.count;
    dd.BonusIndex = gold.index;
}

// The grab's own reply tells what was won.
void onSNLuckyGoldBonus(Message&) {}

Long onSNEvtMall(Message& m) {
    skipUid(m);
    const Long reason = m.getLong();
    // A table already held lends its columns to the new rows, and the first push takes them from
    // `tables::myEvtMall()`. The rows that are read replace the old ones.
    dd.myEvtMall = m.getRows(dd.myEvtMall ? dd.myEvtMall.copyTo() : tables::myEvtMall());
    return reason;
}

MallPurchase onEvtMallBuy(Message& m) {
    const auto bought = readAnswer<MallBought>(m);
    // A refusal shows its tip and returns at once, with neither the coupons nor the gold touched.
    // The answer is returned in both cases, so the receiver can tell them apart by the code.
    if (!bought.code.ok()) {
        showPopTip(bought.code);
        return bought;
    }
    ItemCount{bought.coupon}.apply();
    dd.gold(bought.gold);
    return bought;
}

}  // namespace

void addOfferListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNCharge, onSNCharge);
    net.addEventListener(Qmb_notify_SNEvtContinuousTopup, onSNEvtContinuousTopup);
    net.addEventListener(Qmb_notify_SNEvtSumTopup, onSNEvtSumTopup);
    net.addEventListener(Qmb_notify_SNEvtSpreeATopup, onSNEvtSpreeATopup);
    net.addEventListener(Qmb_notify_EvtRestrictedBonusTopup, onEvtRestrictedBonusTopup);
    net.addEventListener(Qmb_notify_SNEvtGoldReturn, onSNEvtGoldReturn);
    net.addEventListener(Qmb_notify_SNLuckyGold, onSNLuckyGold);
    net.addEventListener(Qmb_notify_SNLuckyGoldBonus, onSNLuckyGoldBonus);
    net.addEventListener(Qmb_notify_SNEvtMall, onSNEvtMall);
    net.addEventListener(Qmb_notify_EvtMallBuy, onEvtMallBuy);
}

}  // namespace qelt::pushes
