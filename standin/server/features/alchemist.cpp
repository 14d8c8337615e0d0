// The alchemist: steel and dust donated for points, a breakthrough with crystal balls, favour that fades and that
// gifts and her two timed favours raise, divinations that end in a drop, and four skills with cooldowns. She comes
// with the plot that the headquarters opens; her whole state is pushed at login and after every change.
#include "state/rules/alchemist.h"
#include "protocol/personal.h"
#include "protocol/pushes.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// A player's order enters through act, which checks that the plot is open, fetches the player's
// single alchemist row and passes it to the helper for that action. The helpers check and charge
// first and change the row afterwards, so a refused order leaves the row as it was. Cooldowns are
// kept in the row as the moment they end and compared with the server's clock. A divination also
// needs a number outside the row: its length, stored when it starts and read when it is claimed.
// The reply is built last, so its item count and gold are those after payment.
constexpr SavedTable kAlchemist{"alchemist", [] { return tables::withRow(tables::myAlchemist()); }};

constexpr Long kDonate = 1, kBreakThrough = 2, kFavour = 3, kDivine = 4, kClaim = 5, kSkill = 6, kDonateDust = 7;
// The parameter of a favour order: the two timed favours have a cooldown column each, while a gift
// is limited only by the items held.
constexpr Long kStarPower = 1, kAttire = 2, kGift = 3;
constexpr Id kDust = 1044, kCrystalBall = 1045;
constexpr int kGiftType = 23;
constexpr Long kDivinationDrop = 24;

constexpr Code kTooFewPoints = 21, kCoolingDown = 29, kTopLevel = 24, kNothingToClaim = 464;

constexpr Long kStarPowerFavour = 50, kAttireFavour = 120;
constexpr Seconds kStarPowerCooldown = 4 * kHour, kAttireCooldown = 12 * kHour;
// Indexed by the order's parameter less one; act lets only 1 to 3 through.
constexpr Seconds kDivinations[]{10 * kMinute, kHour, 8 * kHour};
// Indexed by skill number less one, so skill 3 waits 12 hours. useSkill checks the range before it
// reads this.
constexpr Seconds kSkillCooldowns[]{4 * kHour, 6 * kHour, 12 * kHour, kDay};
// A donation of 500'000 steel brings 500 points, as much as ten dust do.
constexpr Count kSteelPerPoint = 1000, kPointsPerDust = 50;
constexpr Count kAbundancePerHour = 5000;
constexpr Id kAttackBoost = 2;
constexpr Long kFuryPerPercent = 10;  // thousandths

// The returned row is a handle: what a helper sets on its own copy lands in the player's table,
// which is why helpers take it by value.
TableRow alchemistOf(Player& p) {
    return p.table(kAlchemist).row(1);
}

bool isOpen(Player& p) {
    for (const PlotRow& plot : p.server.config.cfgPos) {
        // A plot row above the player's level doesn't end the search, since a later row for the
        // same building may still fit.
        if (plot.bid == building::Alchemist) return p.level() >= plot.lv;
    }
    return false;
}

Message describe(Player& p) {
    if (!isOpen(p)) return {};
    return Message(kAlchemistPush, p.uid()).addRow(alchemistOf(p));
}

// The love column is only the favour at loveTime. Whoever needs today's value must come through
// here, or the fading since then is missed.
Long favourOf(ConstTableRow a, Seconds now) {
    return alchemistFavour(a["love"], a["loveTime"], now);
}

// The fading so far is settled before the new amount is added, and both columns move together. If
// 640 has faded to 600, a raise of 50 stores 650 as of now; with the old loveTime kept, the fading
// would be taken off twice.
void raiseFavour(TableRow a, Long by, Seconds now) {
    a.set("love", favourOf(a, now) + by).set("loveTime", now);
}

// The steel that is there goes first, and gold makes up the rest.
void donateSteel(Player& p, TableRow a, Count amount) {
    // Only these four sizes are accepted, which also keeps out zero and negative amounts.
    require(amount == 10'000 || amount == 100'000 || amount == 500'000 || amount == 1'000'000);
    const Count iron = p.held(Resource::Iron);
    // With 60'000 iron and an order of 100'000, all the iron goes and gold is charged for the
    // missing 40'000. The points count the full order, here 100.
    p.charge({.iron = std::min(iron, amount), .gold = donationShortfallGold(amount, iron)});
    a.add("point", amount / kSteelPerPoint);
}

void breakThrough(Player& p, TableRow a) {
    const auto& levels = p.server.config.Cfg_Alchemist_Lv;
    const AlchemistLevelRow* now = levels.find(a["level"]);
    // The cost stands in the current level's row, but the next level's row must exist too; without
    // it the player is at the top.
    require(now && levels.find(a["level"] + 1), kTopLevel);
    require(a["point"] >= now->jifen, kTooFewPoints);
    const Count held = p.itemCount(now->propid);
    // Missing items are paid in gold: with 5 wanted and 3 held, 3 are taken and the gold is worked
    // out from both numbers.
    p.charge({.gold = breakthroughGold(now->propnum, held),
              .item = now->propid,
              .itemCount = std::min<Count>(held, now->propnum)});
    // Only the level's price is taken off, so spare points carry over: 1500 points at a price of
    // 1200 leave 300.
    a.add("level", 1).add("point", -now->jifen);
}

// The item is passed back only for a gift, so that act can report how many are left; the timed
// favours leave it at 0.
void favour(Request& r, const AlchemistOrder& order, TableRow a, Id& item) {
    const Long kind = order.parameter;
    Player& p = r.player;
    const Seconds now = r.server.now();
    if (kind == kGift) {
        item = order.gift;
        const Count count = order.count;
        const auto* gift = r.server.config.cfgProp.find(int(item));
        // The count has to be positive because it multiplies the favour gained below.
        require(gift && gift->type == kGiftType && count > 0);
        const Long each = r.server.db.fetchLong("select amount from cfg_props where id = ?", {item}).value_or(0);
        p.charge({.item = item, .itemCount = count});
        return raiseFavour(a, each * count, now);
    }
    require(kind == kStarPower || kind == kAttire);
    const char* cooldown = kind == kStarPower ? "loveCD1" : "loveCD2";
    // The column holds the moment the favour is free again, so 0 passes at once.
    require(a[cooldown] <= now, kCoolingDown);
    raiseFavour(a, kind == kStarPower ? kStarPowerFavour : kAttireFavour, now);
    a.set(cooldown, now + (kind == kStarPower ? kStarPowerCooldown : kAttireCooldown));
}

// Crystal balls come likelier with favour: one for sure from 500, and a roll below it.
void claimDivination(Player& p, TableRow a) {
    require(divinationState(a["zhanbuCD"], p.server.now()) == Divination::Waiting, kNothingToClaim);
    const Long length = p.number("divination");
    const Long favour = favourOf(a, p.server.now());
    Count balls = length;
    // At favour 100 the rolls 0 to 99 win the extra ball. It comes on top of one ball per step of
    // length.
    if (favour >= 500 || p.server.random.between(0, 499) < favour) ++balls;
    // A divination of length 2 yields 6 dust, 2 or 3 balls and 40'000 silver.
    std::vector<Gift> drop{{GiftKind::Item, kDust, 3 * length}};
    if (balls > 0) drop.push_back({GiftKind::Item, kCrystalBall, balls});
    drop.push_back({GiftKind::Silver, 0, 20'000 * length});
    // Back to 0, the only value from which act starts another divination.
    a.set("zhanbuCD", 0);
    p.grant(drop, kDivinationDrop);
}

void useSkill(Player& p, TableRow a, Long skill) {
    const AlchemistSkillRow* row = p.server.config.Cfg_Alchemist_Skill.find(int(skill));
    // The range check guards the cooldown table's index and the column names built below, and
    // leaves skill 4 as the sole default case.
    require(row && skill >= 1 && skill <= 4);
    require(a["level"] >= row->kaifanglv, kTooFewPoints);
    const std::string cooldown = fmt::format("skill{}CD", skill);
    require(a[cooldown] <= p.server.now(), kCoolingDown);
    const Long strength = skillStrength(a["level"], row->xisu);
    switch (skill) {
        case 1:
            for (Resource resource : {Resource::Food, Resource::Wood}) p.add(resource, strength * kAbundancePerHour);
            break;
        case 2:
            if (const TableRow job = p.mylists.findRow("type", queue::Build)) {
                // The end never moves before now: strength 10 takes off 600 seconds, so a job with
                // 300 left ends at once.
                job.set("end", std::max(p.server.now(), job["end"] - strength * kMinute));
                pushQueue(p, job);
            }
            break;
        case 3:
            for (const auto troop : p.soliders) {
                // The cap at 100 keeps the healed from exceeding the hurt. Division rounds down: 7
                // hurt at strength 50 give 3 healed.
                const Count healed = troop["hurtcount"] * std::min<Long>(strength, 100) / 100;
                troop.add("count", healed).add("hurtcount", -healed);
            }
            break;
        default: p.addBoost(kAttackBoost, strength * kFuryPerPercent, kHour);
    }
    // The strength used is stored beside the cooldown, so skill 2 fills skill2CD and skill2pram.
    a.set(cooldown, p.server.now() + kSkillCooldowns[skill - 1]).set(fmt::format("skill{}pram", skill), strength);
}

void act(Request& r, const AlchemistOrder& order) {
    Player& p = r.player;
    require(isOpen(p));
    const TableRow a = alchemistOf(p);
    const Long action = order.action, parameter = order.parameter;
    Id item = 0;
    switch (action) {
        case kDonate: donateSteel(p, a, parameter); break;
        case kBreakThrough:
            breakThrough(p, a);
            item = kCrystalBall;
            break;
        case kFavour: favour(r, order, a, item); break;
        case kDivine:
            require(parameter >= 1 && parameter <= 3);
            // An end time in the past isn't enough. A finished divination must be claimed first,
            // or starting another would overwrite its drop.
            require(a["zhanbuCD"] == 0, kCoolingDown);
            a.set("zhanbuCD", r.server.now() + kDivinations[parameter - 1]);
            // claimDivination sizes the drop by this, so it has to be set together with zhanbuCD.
            p.number("divination") = parameter;
            break;
        case kClaim: claimDivination(p, a); break;
        case kSkill: useSkill(p, a, parameter); break;
        case kDonateDust:
            require(parameter == 1 || parameter == 10);
            p.charge({.item = kDust, .itemCount = parameter});
            a.add("point", parameter * kPointsPerDust);
            item = kDust;
            break;
        default: require(false);
    }
    r.ok(AlchemistDone{action, {parameter}, {int(item), item > 0 ? p.itemCount(item) : 0}, p.held(Resource::Gold)});
}

// A grown city's alchemist is well along: favour fading from a gift an hour ago, a divination that has ended, and
// two skills cooling down.
void seedAlchemist(Player& p) {
    const Seconds now = p.server.now();
    alchemistOf(p)
        .set("id", 1)
        .set("level", 12)
        .set("point", 1500)
        .set("love", 640)
        .set("loveTime", now - kHour)
        .set("loveCD2", now + 3725)
        .set("zhanbuCD", now - 60)
        .set("skill2CD", now + 65)
        .set("skill3CD", now + 90'000);
    // The seeded divination waits to be claimed, and the claim takes its length from here.
    p.number("divination") = 2;
}

// She is away while a march that took her along is out, and home again once it is back.
void keepAway(Player& p) {
    bool away = false;
    for (const auto march : p.myTroops) away = away || march["s1"] == 1;
    alchemistOf(p).set("state", away ? 1 : 0);
}

}  // namespace

void alchemist(Server& server) {
    server.on(kAlchemistAction, act);
    server.watch(Sent::AfterLoad, describe);
    server.onSeed(City::New, [](Player& p) { alchemistOf(p).set("id", 1); });
    server.onSync(keepAway);
    server.onSeed(City::Grown, seedAlchemist);
    // `alchemist COLUMN N` sets a column of her row; `alchemist COLUMN in SECONDS` a time that far from now.
    server.command("alchemist", [](Command& c) {
        Player& p = c.player();
        const std::string column = c.word();
        // An unknown column is refused before anything is written.
        require(tables::myAlchemist().getColIndex(column) > 0);
        const std::string value = c.word();
        alchemistOf(p).set(column, value == "in" ? p.server.now() + c.number() : std::stoll(value));
    });
}

}  // namespace qelt::server
