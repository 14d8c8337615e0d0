// The bank: growth funds, bought with gold while their offer runs and paid out as the headquarters rises, and the
// rewards of the bank's levels.
#include "protocol/economy.h"
#include "standin/server/features/fight_bodies.h"
#include "standin/server/server.h"
#include "state/config/city_rows.h"
#include "state/gift_list.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Code kBankTooLow = 21;
constexpr Code kNoOffer = 27;
constexpr Code kAlreadyTaken = 28;
constexpr Long kBankReward = 35;  // the drop push's source
constexpr Long kSystemNotice = 114;
constexpr Long kFundTitles = 80, kFundPaidText = 84;  // the notice texts: 81 to 83 name the funds
// A fund's `state` holds either one of these marks or, above 99, the time at which its offer ends.
// The code tells them apart by that bound alone, so a new mark must stay below 100.
constexpr Long kBought = 1, kNotOffered = -1;
constexpr int kPayouts = 4;

std::string paidKey(Long type) {
    return fmt::format("fundPaid.{}", type);
}

// A bought fund (1) and one not offered (-1) both fail the test for a state above 99, so a fund
// can't be bought twice.
void buyFund(Request& r, const GrowthFund& a) {
    Player& p = r.player;
    const Long type = a.fund;
    const TableRow fund = p.myGrowthFund.findRow("type", type);
    require(fund && fund["state"] > 99, kNoOffer);
    const NetTable terms = r.server.db.sql_fetch_rows("select lv, gold from cfg_growthfund where type = ?", {type});
    require(terms.rowCount() > 0);
    // The minimum of 1 demands that the bank has been built even where the terms give level 0.
    require(p.buildLevel(building::Bank) >= std::max<Long>(terms.getLong(1, "lv"), 1), kBankTooLow);
    p.charge({.gold = terms.getLong(1, "gold")});
    fund.set("state", kBought);
    r.ok(FundBought{.fund = type, .gold = p.held(Resource::Gold)}, Message().addRows(p.myGrowthFund).fields());
}

// The payouts that the headquarters has reached, once each.
void payFunds(Player& p) {
    for (const auto fund : p.myGrowthFund) {
        // This skips funds not offered and those still on offer, whose state is a time.
        if (fund["state"] < 0 || fund["state"] > 99) continue;
        const NetTable terms =
            p.server.db.sql_fetch_rows("select * from cfg_growthfund where type = ?", {fund["type"]});
        if (terms.rowCount() == 0) continue;
        // The count of payouts made is kept by reference under the fund's own key, so raising it
        // in the loop is what stops the next tick from paying the same ones again.
        Long& paid = p.number(paidKey(fund["type"]));
        std::vector<Gift> due;
        // `paid` is raised between the two lookups, so both use the same number. With 1 paid, the
        // loop tests `hqlv2`, then raises `paid` to 2 and reads `reward2`. A headquarters that
        // passed several steps gets them all in one grant and one notice.
        while (paid < kPayouts && p.level() >= terms.getLong(1, fmt::format("hqlv{}", paid + 1))) {
            for (const Gift& gift : giftPack(terms.getString(1, fmt::format("reward{}", ++paid)))) due.push_back(gift);
        }
        if (due.empty()) continue;
        p.grant(due, kBankReward);
        // A system notice names the fund and the gold it paid.
        Count gold = 0;
        for (const Gift& gift : due) gold += gift.kind == GiftKind::Gold ? gift.count : 0;
        // For fund 2 and 500 gold the text is `82\84,500`. Gifts of other kinds are granted but
        // not counted in the sum.
        writeNotice(p, kSystemNotice, fmt::format("{}\\{},{}", kFundTitles + fund["type"], kFundPaidText, gold));
    }
}

void takeLevelReward(Request& r, const BankReward& a) {
    Player& p = r.player;
    const Long bid = a.bid, level = a.level;
    // These are registered before the first check, so that it covers every refusal below.
    r.onRefusalAdd(bid, level);
    require(bid == building::Bank && level >= 2 && level <= 31);
    require(p.buildLevel(building::Bank) >= level, kBankTooLow);
    // Each level has its own bit in `bankGetLevel`: level 5 uses bit 4, value 16. Levels 2 to 31
    // therefore take bits 1 to 30.
    const Long bit = Long(1) << (level - 1);
    require((p.mygifts["bankGetLevel"] & bit) == 0, kAlreadyTaken);
    const BuildingLevelRow* row = r.server.config.cfgBuildingUp.find(bid, level);
    // The row is checked before the bit is set, so a level without one isn't marked as taken.
    require(row);
    p.mygifts.set("bankGetLevel", p.mygifts["bankGetLevel"] | bit);
    p.grant(giftPack(row->rews), kBankReward);
    r.ok(BankRewardTaken{bid, level, p.mygifts["bankGetLevel"]});
}

// One fund on offer for three days, one bought, and one not offered.
void seedFunds(Player& p) {
    p.myGrowthFund.upsert("type", 1).set("state", kBought);
    // The bought fund counts as fully paid. Without this the first tick would pay every step that
    // the grown city's headquarters has already reached.
    p.number(paidKey(1)) = kPayouts;
    p.myGrowthFund.upsert("type", 2).set("state", p.server.now() + 3 * kDay);
    p.myGrowthFund.upsert("type", 3).set("state", kNotOffered);
}

}  // namespace

void bank(Server& server) {
    server.on(kGrowthFund, buyFund);
    server.on(kBankLevelReward, takeLevelReward);
    server.onTick(payFunds);
    server.onSeed(City::Grown, seedFunds);
    server.onSeed(City::New, [](Player& p) {
        p.myGrowthFund.upsert("type", 1).set("state", p.server.now() + 3 * kDay);
        p.myGrowthFund.upsert("type", 2).set("state", kNotOffered);
        p.myGrowthFund.upsert("type", 3).set("state", kNotOffered);
    });
}

}  // namespace qelt::server
