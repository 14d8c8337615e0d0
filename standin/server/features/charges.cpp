// Purchases: the simulated top-up of test servers, what any purchase grants, the month cards, the limited packs and
// the two top-up events. The account service grants a store purchase with the same function.
#include "standin/server/charges.h"
#include "protocol/personal.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Code kNoSuchOffer = 231;
constexpr Code kClaimedToday = 232;
constexpr Code kNotBought = 233;

constexpr int kReserved = 4;

// The two month cards: what they cost is in cfg_charge, what they give each day is theirs.
struct MonthCard {
    Id charge;
    Count daily;
    const char* suffix;  // of its columns in the push
};
constexpr MonthCard kCards[] = {{401, 600, ""}, {402, 300, "1"}};
constexpr int kCardDays = 30;

// Until which day each card lasts, and on which it was last claimed: day starts of the server's clock.
constexpr SavedTable kCardDaysTable{
    "monthCards", [] {
        return tables::withRow(NetTable::plain({"until", "claimed", "until1", "claimed1"}));
    }};

constexpr SavedTable kPacks{"limitedPacks", tables::RestrictedGift};
constexpr int kPackDays = 7;
constexpr Seconds kPackSales = 7 * kDay, kPackClaims = 14 * kDay;
constexpr Long kPackRate = 300;
constexpr Long kDropFromPack = 27;

// The two top-up events run a week at a time.
constexpr Seconds kEventWeek = 7 * kDay;
constexpr const char* kDayRewards[] = {
    "7^0^100|1^2011^2",          "7^0^150|1^2001^2",          "7^0^200|1^2021^2|1^2011^3", "7^0^300|1^3003^3",
    "7^0^400|1^2015^1|1^3004^2", "7^0^500|1^5102^2|1^2005^2", "7^0^800|1^11105^1|1^5103^2"};
struct Tier {
    Count cents;
    const char* reward;
};
constexpr Tier kTiers[] = {{499, "7^0^200|1^2011^5"},
                           {1999, "7^0^600|1^3003^5"},
                           {4999, "7^0^1500|1^5103^3"},
                           {9999, "7^0^3000|1^11105^2|1^2015^3"},
                           {19999, "7^0^6000|1^11106^1|1^5104^2"}};

Seconds weekStart(const Server& server) {
    const Seconds today = server.dayStart();
    return today - today % kEventWeek;
}

Long daysLeft(const Server& server, Long until) {
    return until >= server.dayStart() ? (until - server.dayStart()) / kDay + 1 : 0;
}

Message cardPush(Player& p) {
    const NetTable& held = p.table(kCardDaysTable);
    Message push(kCardPush, p.uid());
    for (const MonthCard& card : kCards) {
        const Long days = daysLeft(p.server, held[fmt::format("until{}", card.suffix)]);
        const bool claimed = held[fmt::format("claimed{}", card.suffix)] >= p.server.dayStart();
        push.add(days, days > 0 && !claimed ? card.daily : 0, p.server.dayStart() + kDay);
    }
    return push;
}

// Thirty days more, from today or from the end of the days already bought.
void extendCard(Player& p, const MonthCard& card) {
    NetTable& held = p.table(kCardDaysTable);
    const std::string column = fmt::format("until{}", card.suffix);
    const Long from = std::max(held[column], p.server.dayStart() - kDay);
    held.set(column, from + kCardDays * kDay);
}

void claimCard(Request& r, const MonthCardClaim& a) {
    const Long number = a.card;
    require(number == 0 || number == 1);
    const MonthCard& card = kCards[number];
    NetTable& held = r.player.table(kCardDaysTable);
    require(daysLeft(r.server, held[fmt::format("until{}", card.suffix)]) > 0, kNotBought);
    const std::string claimed = fmt::format("claimed{}", card.suffix);
    require(held[claimed] < r.server.dayStart(), kClaimedToday);
    held.set(claimed, r.server.dayStart());
    r.player.add(Resource::Gold, card.daily);
    r.ok(MonthCardClaimed{number, card.daily, r.player.held(Resource::Gold)});
}

// The packs' sale starts with the player's first login and runs a week; their bonuses can be claimed for two.
NetTable& packsOf(Player& p) {
    NetTable& packs = p.table(kPacks);
    if (packs.empty()) {
        const NetTable config = p.server.db.sql_fetch_rows("select id from cfg_charge_purchase order by id");
        for (const auto row : config) packs.append().set("id", row["id"]).set("maxling", kPackDays).set("maxchong", 1);
    }
    if (p.number("packsFrom") == 0) p.number("packsFrom") = p.server.dayStart();
    return packs;
}

Message packPush(Player& p) {
    NetTable& packs = packsOf(p);
    const Seconds from = p.number("packsFrom");
    Message push(kPackPush, p.uid(), from, from + kPackSales, from + kPackClaims, 0, 0, 0, kPackRate, kPackDays);
    return push.addZeros(kReserved).addRows(packs);
}

void claimPack(Request& r, const RestrictedBonus& a) {
    const Id pack = a.pack;
    TableRow row = packsOf(r.player).findRow("id", pack);
    require(row && row["havechong"] > 0, kNotBought);
    require(row["haveling"] < kPackDays && row["nexttime"] <= r.server.now(), kClaimedToday);
    const auto gifts = r.server.db.sql_fetch_one_cell(
        fmt::format("select day{} from cfg_charge_purchase where id = ?", row["haveling"] + 1), {pack});
    require(gifts, kNoSuchOffer);
    row.add("haveling", 1).set("nexttime", r.server.dayStart() + kDay);
    r.ok(Message().addRow(row).fields());
    r.player.grant(giftPack(*gifts), kDropFromPack);
}

// What the player has topped up this week, in cents, and on how many days in a row up to the last one.
struct TopUps {
    Long& cents;
    Long& days;
    Long& lastDay;
    Long& week;
};

TopUps topUpsOf(Player& p) {
    TopUps ups{p.number("topupCents"), p.number("topupDays"), p.number("topupLastDay"), p.number("topupWeek")};
    const Seconds week = weekStart(p.server);
    if (ups.week != week) ups.week = week, ups.cents = 0, ups.days = 0, ups.lastDay = 0;
    if (ups.lastDay != 0 && ups.lastDay < p.server.dayStart() - kDay) ups.days = 0;
    return ups;
}

Message continuousPush(Player& p) {
    const Seconds week = weekStart(p.server);
    DaysToppedUp topped{week, week + kEventWeek, topUpsOf(p).days, {}};
    for (const char* reward : kDayRewards) topped.rewards.push_back(reward);
    return encode(kContinuousPush, p.uid(), topped);
}

Message cumulativePush(Player& p) {
    const Seconds week = weekStart(p.server);
    AmountToppedUp topped{week, week + kEventWeek, topUpsOf(p).cents, {}};
    for (const Tier& tier : kTiers) topped.tiers.push_back({tier.cents, tier.reward});
    return encode(kCumulativePush, p.uid(), topped);
}

void countTopUp(Player& p, Count cents) {
    const TopUps ups = topUpsOf(p);
    ups.cents += cents;
    if (ups.lastDay != p.server.dayStart()) ++ups.days;
    ups.lastDay = p.server.dayStart();
}

void testCharge(Request& r, const TestCharge& a) {
    const Id charge = a.offer;
    require(r.server.config.cfgCharge.find(charge), kNoSuchOffer);
    r.ok();
    grantCharge(r.player, charge);
}

}  // namespace

bool grantCharge(Player& p, Id charge) {
    const ChargeRow* offer = p.server.config.cfgCharge.find(charge);
    if (!offer) return false;
    p.add(Resource::Gold, offer->getgold + offer->moregold);
    std::vector<Gift> gifts = offer->otherthing == "0" ? std::vector<Gift>{} : giftPack(offer->otherthing);
    for (const Gift& gift : gifts) p.give(gift);
    // A member's alliance box waits unopened for a day, as the alliance's own do.
    const Id box = p.myUnion["unionid"] > 0 ? offer->leaguebox : 0;
    if (box > 0) {
        p.myUnionGifts.append()
            .set("id", p.server.nextId("allianceBox"))
            .set("tid", box)
            .set("endtime", p.server.now() + kDay)
            .set("type", 1)
            .set("count", 1);
    }

    for (const MonthCard& card : kCards) {
        if (card.charge == charge) extendCard(p, card);
    }
    for (auto pack : packsOf(p)) {
        const auto product =
            p.server.db.fetchLong("select product from cfg_charge_purchase where id = ?", {pack["id"]});
        if (product == charge) pack.add("havechong", 1).set("nexttime", p.server.now());
    }
    countTopUp(p, offer->gold);
    p.mygifts.set("nHasTopuped", 1);
    p.table(kTimedOffers).removeRow("id", charge);

    ToppedUp done{offer->gold, offer->type, 0, charge, offer->getgold, offer->moregold, p.held(Resource::Gold),
                  int(box)};
    for (const Gift& gift : gifts) done.gifts.push_back({gift.kind, gift.id, gift.count});
    p.push(kChargePush, done);
    return true;
}

void charges(Server& server) {
    server.on(kTestCharge, testCharge);
    server.on(kClaimMonthCard, claimCard);
    server.on(kRestrictedBonus, claimPack);
    server.watch(Sent::AfterLoad, cardPush);
    server.watch(Sent::AfterLoad, packPush);
    server.watch(Sent::AfterLoad, continuousPush);
    server.watch(Sent::AfterLoad, cumulativePush);
}

}  // namespace qelt::server
