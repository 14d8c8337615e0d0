// Building, upgrading and demolishing, and unlocking the plots to do it on.
#include "state/rules/construction.h"

#include "protocol/construction.h"
#include "standin/server/orders.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "standin/server/world/realm.h"
#include "state/action_codes.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"

namespace qelt::server {
namespace {

constexpr Code kRequirementUnmet = 21;
constexpr Code kPlotLocked = 22;
constexpr Code kTooManyOfAKind = 23;
constexpr Code kAtHighestLevel = 24;
constexpr Code kPlotBusy = 25;
constexpr Code kVipTooShort = 111;

// The value in a building's state column. Rising also marks a level that was paid for, and
// finishConstruction gives rewards on that mark alone.
enum class State { Idle = 0, Rising = 1, Falling = 2 };

struct Order {
    BuildingActionCode action;
    Long pos;
    Id bid;
};

void requireRoomFor(Player& p, const Order& order) {
    const PlotRow* plot = p.server.config.cfgPos.find(order.pos);
    const BuildingRow* kind = p.server.config.cfgBuilding.find(order.bid);
    // A plot whose bid is 0 takes any building of its type; another bid reserves it for that one
    // building.
    require(plot && kind && plot->type == kind->type && (plot->bid == 0 || plot->bid == order.bid));
    require(!p.mybuilds.findRow("pos", order.pos));
    int standing = 0;
    for (const auto built : p.mybuilds) standing += built["bid"] == order.bid;
    // The new building is not counted yet, so the test is strict: with a maxcount of 3, two
    // standing leave room for one more and three do not.
    require(standing < kind->maxcount, kTooManyOfAKind);
}

// Gives its level.
int requireIdleBuilding(Player& p, const Order& order) {
    const auto built = p.mybuilds.findRow("pos", order.pos);
    require(built && built["bid"] == order.bid);
    // Whether a plot is busy is judged by the jobs in the queues, not by the building's state
    // column.
    require(!constructionOn(p.mylists, order.pos), kPlotBusy);
    return built.as<int>("level");
}

QueueType requireBuilder(Player& p, Seconds time) {
    const auto builder = freeBuilder(p.mylists);
    require(builder, code::kQueueBusy);
    const Seconds vipLeft = p.mylists.findRow("type", queue::Vip)["end"] - p.server.now();
    // The first builder takes a job of any length, but the other one must finish before VIP runs
    // out: with two hours of VIP left, a job of two hours passes and one of three is refused.
    require(builder == queue::Build || time <= vipLeft, kVipTooShort);
    return *builder;
}

// The bank's gold bars come only with top-ups.
Cost itemCost(Player& p, const BuildingLevelRow& level, Payment payment) {
    const bool buys = payment != Payment::Stock && level.bid != building::Bank;
    // Say a level needs 10 of an item that costs 50 gold and the bag has 4: then 6 are missing,
    // and the cost is 300 gold and 4 items. When paying from stock, or for the bank, nothing
    // counts as missing and all 10 are asked of the bag.
    const Count missing = buys ? std::max<Count>(level.tcount - p.itemCount(level.tid), 0) : 0;
    return {.gold = missing > 0 ? missing * p.server.config.cfgProp[level.tid].value : 0,
            .item = level.tid,
            .itemCount = level.tcount - missing};
}

// The bank's rewards are claimed on its own screen. The level of the War College that opens its first slot brings a
// city without a hero its first one, who can then fly to the zombie field.
void giveRewards(Player& p, Id bid, Long level) {
    constexpr Id kFirstHero = 1;
    const HeroRow* first = p.server.config.cfgHero.find(kFirstHero);
    if (bid == building::WarCollege && first && level == first->lvlimit && p.heros.empty()) p.addHero(kFirstHero);
    if (bid == building::Bank) return;
    for (const Gift& gift : giftPack(p.server.config.cfgBuildingUp[bid][level].rews)) p.give(gift);
}

// These two give the item that they spent, or 0.

Id raise(Player& p, const Order& order) {
    const Config& config = p.server.config;
    const Payment payment = paymentOf(Long(order.action));
    // For a new building this stands in for requireIdleBuilding: the plot has to be empty, and the
    // level below the first is 0.
    if (isNewBuilding(order.action)) requireRoomFor(p, order);
    const int from = isNewBuilding(order.action) ? 0 : requireIdleBuilding(p, order);
    require(config.cfgPos[order.pos].lv <= p.level(), kPlotLocked);
    const BuildingLevelRow* level = config.cfgBuildingUp.find(order.bid, from + 1);
    // No row for the next level means that the building has reached its last one.
    require(level, kAtHighestLevel);
    require(hasRequiredBuildings(*level, p.mybuilds) && hasRequiredResearch(config, *level, p.myTec),
            kRequirementUnmet);

    const Seconds time = constructionTime(*level, p.myeffect);
    Cost extra = itemCost(p, *level, payment);
    if (payment == Payment::Now) {
        // The gold for missing items goes into the price of finishing at once, together with the
        // building time and the player's free time.
        extra.gold = finishNowPrice(extra.gold, time, freeTimeOf(p));
        payFor(p, payment, buildingCost(*level), extra);
        p.setBuilding(order.pos, order.bid, from + 1);
        // No job is started on this path, so finishConstruction never runs for it and the rewards
        // are given here.
        giveRewards(p, order.bid, from + 1);
    } else {
        // Comes before the payment, so that a refusal for want of a builder costs nothing.
        const QueueType builder = requireBuilder(p, time);
        payFor(p, payment, buildingCost(*level), extra);
        // Keeps the old level while the work lasts; a new building stands at level 0. The row has
        // to exist before the next line can mark it as rising.
        p.setBuilding(order.pos, order.bid, from);
        p.mybuilds.findRow("pos", order.pos).set("state", State::Rising);
        startQueue(p, builder, time, {order.pos, Long(Construction::Raise), from, from + 1});
    }
    return level->tid;
}

Id demolish(Player& p, const Order& order) {
    const int level = requireIdleBuilding(p, order);
    require(p.server.config.cfgBuilding[order.bid].removeable);
    if (order.action == BuildingActionCode::DemolishNow) {
        // Demolishing at once costs an item or its price instead of time, and needs no builder.
        useOrBuy(p, kDemolitionItem);
        p.mybuilds.removeRow("pos", order.pos);
        return kDemolitionItem;
    }
    const Seconds time = demolitionTime(p.server.config.cfgBuildingUp[order.bid][level], p.myplus);
    // The builder is checked while the arguments are evaluated, so a refusal leaves no job behind.
    startQueue(p, requireBuilder(p, time), time, {order.pos, Long(Construction::Demolition), level, 0});
    p.mybuilds.findRow("pos", order.pos).set("state", State::Falling);
    return 0;
}

Id carryOut(Player& p, const Order& order) {
    using enum BuildingActionCode;
    switch (order.action) {
        case Build:
        case BuildNow:
        case BuyAndBuild:
        case Upgrade:
        case UpgradeNow:
        case BuyAndUpgrade: return raise(p, order);
        case Demolish:
        case DemolishNow: return demolish(p, order);
    }
    // Reached when the action is a number that the enum does not name; the switch has no default,
    // so such a value falls through to here.
    throw Refusal{code::kFailed};
}

void buildingAction(Request& r, const BuildingAction& a) {
    Player& p = r.player;
    const Order order{a.action, a.pos, a.bid};
    const Id item = carryOut(p, order);

    // Looked up after the order is carried out, so a queued upgrade answers with the old level and
    // the rising state.
    const auto built = p.mybuilds.findRow("pos", order.pos);
    const BuildingActed answer{.action = order.action,
                               .pos = int(order.pos),
                               .bid = order.bid,
                               .level = int(built["level"]),
                               .state = built["state"],
                               .balances = balancesOf(p),
                               .item = {int(item), p.itemCount(item)},
                               .power = p.power()};
    Message job;
    // Only an order that occupies a builder has a job to show; for the others the extra fields
    // stay empty.
    if (takesQueue(order.action)) job.addRow(constructionOn(p.mylists, order.pos));
    r.ok(answer, job.fields());
}

// Serves both builders, since the job itself says which plot it is for and whether it raises or
// demolishes.
void finishConstruction(Player& p, ConstTableRow job) {
    if (job.as<Construction>("param2") == Construction::Demolition) {
        p.mybuilds.removeRow("pos", job["param1"]);
        return;
    }
    const TableRow built = p.mybuilds.findRow("pos", job["param1"]);
    // A level that a script has set was not paid for, and earns nothing.
    if (built.as<State>("state") == State::Rising) giveRewards(p, built["bid"], job["param4"]);
    // Must follow the reward check, because setting the state to idle wipes out the mark that the
    // check reads.
    built.set("level", job["param4"]).set("state", State::Idle);
}

void unlockLand(Request& r, const UnlockLand& a) {
    const Long pos = a.pos;
    // Set before the first check, so that a refusal also carries the plot.
    r.onRefusalAdd(pos);
    const PlotRow* plot = r.server.config.cfgPos.find(pos);
    // An unknown plot and one above the player's level are refused with the same code.
    require(plot && plot->lv <= r.player.level(), kPlotLocked);
    // Unlocking a plot twice leaves one row. Note that raise does not consult this table; it
    // compares the plot's level with the player's itself.
    r.player.myLocks.upsert("pos", pos);
    r.ok(LandUnlocked{int(pos)});
}

}  // namespace

void construction(Server& server) {
    server.on(kBuildingAction, buildingAction);
    server.on(kUnlockLand, unlockLand);
    for (const auto type : {queue::Build, queue::SecondBuild}) server.onQueueDone(type, finishConstruction);
}

}  // namespace qelt::server
