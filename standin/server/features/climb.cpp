// The tower climb: floors of five steps, each holding by a fixed pattern a chest, a zombie troop, a captive or
// nothing. Every action costs one stamina, which comes back one each half hour; dumplings or gold refill it. Every
// answer, the first included, follows the tower push, against which the client reads it.
#include "protocol/pushes.h"
#include "protocol/towers.h"
#include "standin/server/features/mall.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/rules/march.h"
#include "state/rules/towers.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

enum Action : Long { kInfo = 0, kAdvance = 1, kRefill = 9, kOpenChest = 11, kFight = 12, kRescue = 13 };
enum Encounter : Long { kNothing = 0, kChest = 1, kTroop = 2, kCaptive = 3 };
enum StepState : Long { kReady = 0, kWaiting = 1, kDone = 2 };

constexpr Count kMaxStamina = 10;
constexpr Seconds kPerStamina = 1800;
constexpr Long kSteps = 5;  // on a floor
constexpr Id kDumplings = 1256, kFirework = 1257;
constexpr Long kChestSource = 25, kRescueSource = 26;
constexpr Count kTroopHealthPerFloor = 3000;
constexpr Long kSpecialFactor = 3;
constexpr Long kWon = 1, kLost = 2;  // the fight's
constexpr Code kNoStamina = 1, kBadArmy = 205;
constexpr Id kMallItems[]{1009, 1016, 1257};  // on the third step of a floor, one by turns

// The encounter on a step, by its floor and number: troops on the second and fourth, a chest on the first, a
// captive on the third of every other floor, and nothing on the last.
Encounter encounterAt(Long floor, Long step) {
    switch (step) {
        case 1: return kChest;
        case 2:
        case 4: return kTroop;
        case 3: return floor % 2 == 1 ? kCaptive : kNothing;
        default: return kNothing;
    }
}

constexpr SavedTable kClimb{"towerClimb", [] {
                                return tables::withRow(NetTable::plain(
                                    {"maxTi", "nowTi", "TimeTi", "ceng", "bu", "state", "chang", "can", "npcHp"}));
                            }};

TableRow climbOf(Player& p) {
    const TableRow row = p.table(kClimb).row(1);
    if (row["maxTi"] == 0) row.set("maxTi", kMaxStamina).set("nowTi", kMaxStamina).set("TimeTi", p.server.now());
    if (row["ceng"] == 0) row.set("ceng", 1);
    return row;
}

void pushTower(Player& p) {
    const TableRow c = climbOf(p);
    p.send(Message(kClimbTowerPush, p.uid(), c["maxTi"], c["nowTi"], c["TimeTi"], c["ceng"], c["bu"], c["state"],
                   c["chang"], c["can"]));
}

// Counts what came back since the last count, and spends one.
void spendStamina(Player& p, TableRow c) {
    const Seconds now = p.server.now();
    const Count held = climbStamina(c["nowTi"], c["TimeTi"], now);
    require(held >= 1, kNoStamina);
    const Count grown = held - c["nowTi"];
    c.set("nowTi", held - 1).set("TimeTi", c["TimeTi"] + grown * kPerStamina);
}

std::vector<Gift> chestOf(Long floor) {
    return {{GiftKind::Gold, 0, 20 * floor}, {GiftKind::Item, int(kDumplings), 1}, {GiftKind::Food, 0, 20'000 * floor}};
}

std::vector<Gift> rescueOf(Long floor) {
    return {{GiftKind::Item, 1009, 1 + floor / 3}, {GiftKind::Wood, 0, 30'000 * floor}};
}

std::vector<Gift> troopSpoils(Long floor) {
    return {{GiftKind::Gold, 0, 50 * floor}, {GiftKind::Item, int(kFirework), 1}, {GiftKind::Iron, 0, 10'000 * floor}};
}

struct Outcome {
    Long actresult = 0, fightresult = 0;
    Count sent = 0, wounded = 0, dead = 0, startHp = 0, endHp = 0;
    Id item = 0;
    std::vector<Gift> rewards;
};

void advance(Player& p, TableRow c) {
    require(c["state"] == kReady || c["state"] == kDone);
    spendStamina(p, c);
    if (c["bu"] >= kSteps) {
        c.set("ceng", c["ceng"] + 1).set("bu", 0).set("state", kReady).set("chang", kNothing).set("can", 0);
        return;
    }
    const Long floor = c["ceng"], step = c["bu"] + 1;
    const Encounter met = encounterAt(floor, step);
    c.set("bu", step).set("chang", met).set("state", met == kNothing ? kReady : kWaiting);
    c.set("can", met == kTroop ? (floor < 3 ? 15'000 : 16'000) + floor * 10 + step : 0);
    c.set("npcHp", met == kTroop ? kTroopHealthPerFloor * floor : 0);
    if (step == 3) {
        const Id item = kMallItems[std::size_t(floor) % std::size(kMallItems)];
        offerInMall(p, item, 3, p.server.config.cfgProp[item].value * 2, 2 * kHour);
    }
}

// The client keeps its choice for every fight while the screen lives, and the wounded leave it: the soldiers at home
// are the most that go.
Army armyOf(Request& r, const TroopBlock& block) {
    Army army;
    auto count = block.begin();
    for (const Id soldier : troopBlockOrder(r.server.config)) {
        require(*count >= 0, kBadArmy);
        const Count sent = std::min<Count>(*count, r.player.soliders.findRow("soldierid", soldier)["count"]);
        if (sent > 0) army[soldier] = sent;
        ++count;
    }
    require(!army.empty(), kBadArmy);
    return army;
}

// A blow takes from a fifth to three fifths of the troop's health; a special attack, with three times the power,
// may take all of it.
void fight(Request& r, const Climb& asked, TableRow c, Outcome& o) {
    Player& p = r.player;
    const Long attack = Long(asked.attack);
    const Id hero = asked.hid;
    const Army army = armyOf(r, asked.troops);
    require(c["chang"] == kTroop && c["state"] == kWaiting);
    require(hero == 0 || p.heros.findRow("hid", hero), kBadArmy);
    spendStamina(p, c);
    if (attack == 1) {
        if (p.itemCount(kFirework) > 0) {
            p.charge({.item = kFirework, .itemCount = 1});
            o.item = kFirework;
        } else {
            p.charge({.gold = r.server.config.cfgProp[kFirework].value});
        }
    }
    Count power = 0;
    for (const auto& [soldier, count] : army) {
        power += r.server.config.cfgSoldier[soldier].fighting * count;
        o.sent += count;
    }
    o.startHp = kTroopHealthPerFloor * c["ceng"];
    const Count most = attack == 1 ? o.startHp : o.startHp * 3 / 5;
    const Count blow = std::clamp(power * (attack == 1 ? kSpecialFactor : 1), o.startHp / 5, most);
    o.endHp = std::max<Count>(0, c["npcHp"] - blow);
    c.set("npcHp", o.endHp);
    for (const auto& [soldier, count] : army) {
        const Count hurt = count / 50;
        p.soliders.findRow("soldierid", soldier).add("count", -hurt).add("hurtcount", hurt);
        o.wounded += hurt;
    }
    o.fightresult = o.endHp == 0 ? kWon : kLost;
    if (o.endHp > 0) return;
    c.set("state", kDone);
    o.rewards = troopSpoils(c["ceng"]);
    for (const Gift& gift : o.rewards) p.give(gift);
}

void climbAction(Request& r, const Climb& asked) {
    Player& p = r.player;
    const Long action = Long(asked.action);
    const TableRow c = climbOf(p);
    Outcome o;
    switch (action) {
        case kInfo: break;
        case kAdvance: advance(p, c); break;
        case kRefill:
            if (p.itemCount(kDumplings) > 0) {
                p.charge({.item = kDumplings, .itemCount = 1});
                o.item = kDumplings;
            } else {
                p.charge({.gold = r.server.config.cfgProp[kDumplings].value});
            }
            c.set("nowTi", c["maxTi"]).set("TimeTi", r.server.now());
            break;
        case kOpenChest:
        case kRescue: {
            require(c["chang"] == (action == kOpenChest ? kChest : kCaptive) && c["state"] == kWaiting);
            spendStamina(p, c);
            c.set("state", kDone);
            const Long floor = c["ceng"];
            p.grant(action == kOpenChest ? chestOf(floor) : rescueOf(floor),
                    action == kOpenChest ? kChestSource : kRescueSource);
            break;
        }
        case kFight: fight(r, asked, c, o); break;
        default: require(false);
    }
    pushTower(p);
    Climbed climbed{action,
                    o.actresult,
                    p.held(Resource::Gold),
                    {int(o.item), o.item != 0 ? p.itemCount(o.item) : 0},
                    0,
                    o.fightresult,
                    o.sent,
                    o.wounded,
                    o.dead,
                    o.startHp,
                    o.endHp,
                    {}};
    for (const Gift& gift : o.rewards) climbed.rewards.push_back({gift.kind, gift.id, gift.count});
    r.ok(climbed);
}

}  // namespace

void climb(Server& server) {
    server.on(kClimbAction, climbAction);
}

}  // namespace qelt::server
