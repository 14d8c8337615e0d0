// Training, healing, wall defences and siege vehicles, and dismissing any of them.
#include "protocol/economy.h"
#include "standin/server/orders.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/action_codes.h"
#include "state/config/army_rows.h"
#include "state/rules/training.h"

namespace qelt::server {
namespace {

namespace troop_code {
// Serves the training, wall and healing requests with one handler, which tells them apart by the
// request's command. The request is first turned into an order naming the soldier kind and the
// queue it belongs to. A dismissal then just removes the troops, while other orders are checked,
// paid for, and either queued or finished at once. The reply's shape follows the queue.
constexpr Code kOverLimit = 121;
constexpr Code kLocked = 122;
}  // namespace troop_code

// The kind refers to the configuration's row, not a copy, so an order must not outlive the
// configuration.
struct Order {
    TroopAction action;
    QueueType job;
    const SoldierRow& kind;
    Count count;
};

Forces forcesOf(const Player& p) {
    return {p.server.config, p.soliders, p.myWall, p.myTroops, p.myeffect};
}

Order orderOf(Request& r, const TroopOrder& asked) {
    const SoldierRow* kind = r.server.config.cfgSoldier.find(asked.soldier);
    require(kind && asked.count > 0);
    // Both sides must agree: a wall kind is accepted by the wall request alone, and that request
    // takes no other kind.
    require((makerOf(*kind) == queue::Wall) == (r.getCmd() == kWallAction));
    // Healing has its own queue, whatever building makes the soldier.
    return {asked.action, r.getCmd() == kHealsAction ? queue::Heal : makerOf(*kind), *kind, asked.count};
}

// Serves both dismissal and healing. For the healing queue the wounded are reduced, otherwise the
// healthy.
void takeFromCity(Player& p, const Order& order) {
    require(order.count <= countInCity(forcesOf(p), order.job, order.kind.soldierid));
    if (order.job == queue::Heal) {
        p.soliders.findRow("soldierid", order.kind.soldierid).add("hurtcount", -order.count);
    } else {
        p.addSoldiers(order.kind.soldierid, -order.count);
    }
}

void pay(Player& p, const Order& order, Seconds time) {
    const Payment payment = paymentOf(Long(order.action));
    // Time is paid for in gold only when the order finishes at once; otherwise the player waits it
    // out.
    const Count goldForTime = payment == Payment::Now ? orderNowPrice(order.job, time, {}) : 0;
    payFor(p, payment, orderCost(order.job, order.kind, order.count, p.myeffect), {.gold = goldForTime});
}

// The queue's row, unless the order was finished at once.
ConstTableRow make(Player& p, const Order& order) {
    const Id kind = order.kind.soldierid;
    const bool now = order.action == TroopAction::Now;
    require(now || order.action == TroopAction::Start || order.action == TroopAction::BuyAndStart);
    // The wounded can be healed even if their kind can no longer be trained.
    require(order.job == queue::Heal || (order.kind.canBuild && isUnlocked(order.kind, p.myTec)), troop_code::kLocked);
    require(order.count <= largestOrder(forcesOf(p), order.job, kind), troop_code::kOverLimit);
    // An order finished at once takes no queue, so a running job of the same type does not block
    // it.
    require(now || !p.mylists.findRow("type", order.job), code::kQueueBusy);

    const Seconds time = orderSeconds(order.job, order.kind, order.count, p.myeffect);
    // Every check on the order itself stands above this line, so a locked, oversized or blocked
    // order costs nothing.
    pay(p, order, time);
    // The wounded leave the hurt count as healing starts, so a second order cannot count them
    // again. They return as healthy soldiers below, or through the queue.
    if (order.job == queue::Heal) takeFromCity(p, order);
    if (!now) return startQueue(p, order.job, time, {kind, order.count});
    p.addSoldiers(kind, order.count);
    return {};
}

void takeOrder(Request& r, const TroopOrder& asked) {
    Player& p = r.player;
    const Order order = orderOf(r, asked);
    ConstTableRow job;
    if (order.action == TroopAction::Dismiss) {
        takeFromCity(p, order);
    } else {
        job = make(p, order);
    }

    const Id kind = order.kind.soldierid;
    // The job's type is the order's, whether or not a job was started.
    const QueueRecord started{order.job,     job["start"],  job["end"],   job["param1"],
                              job["param2"], job["param3"], job["param4"]};
    if (order.job == queue::Wall) {
        r.ok(DefencesOrdered{order.action, kind, p.myWall.findRow("wallid", kind)["count"], balancesOf(p), p.power(),
                             started});
        return;
    }
    const auto row = p.soliders.findRow("soldierid", kind);
    if (order.job == queue::Heal) {
        r.ok(HealingOrdered{order.action, kind, row["count"], row["hurtcount"], balancesOf(p), started});
    } else {
        r.ok(TroopsOrdered{order.action, kind, row["count"], row["hurtcount"], balancesOf(p), p.power(), started});
    }
}

}  // namespace

void troops(Server& server) {
    server.on(kArmysAction, takeOrder);
    server.on(kWallAction, takeOrder);
    server.on(kHealsAction, takeOrder);
}

}  // namespace qelt::server
