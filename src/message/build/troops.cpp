/*
 * Applies the answers to troop, wall and healing orders to the player's tables in `dd`, and builds
 * the requests that bring them. The three order replies share one path: each listener names its
 * `Order`, the matching layout is decoded into one common form, and from that the counts,
 * balances, power and queue job are applied. The gem trade and the city's firmness have readers of
 * their own. No reader here changes `dd` until it has found the reply's code good. The listeners
 * are bound through `qz.net`, which must be set by then.
 */
#include "message/build/troops.h"

#include "framework/upward/tutorial.h"
#include "message/item_count.h"
#include "message/job_fields.h"
#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The three replies differ only in the fields that they leave out.
enum class Order { Soldiers, Defences, Healing };

// The counts are new totals that replace the stored ones, not differences to add. A dismissal that
// leaves nobody drops the row: 0 fit and 0 wounded removes it, while 0 fit and 5 wounded keeps it
// with a count of 0.
void setCounts(Order order, const TroopActionResult& result, Count count, Count wounded) {
    NetTable& table = order == Order::Defences ? dd.myWall : dd.soliders;
    const std::string_view key = order == Order::Defences ? "wallid" : "soldierid";
    const bool dismissed = result.action == TroopAction::Dismiss;
    if (dismissed && count == 0 && wounded == 0) {
        table.removeRow(key, result.soldier);
        return;
    }
    // An order other than a dismissal may be the first of its kind, so its row is created if need
    // be.
    const TableRow row = dismissed ? table.findRow(key, result.soldier) : table.upsert(key, result.soldier);
    row.set("count", count);
    // For the wall, `wounded` is only the 0 that `orderedOf` fills in, so it is not stored.
    if (order != Order::Defences) row.set("hurtcount", wounded);
}

// The fields that the three answers share, whichever they leave out.
struct Ordered {
    TroopAction action{};
    Id soldier = 0;
    Count count = 0, wounded = 0;
    Balances balances;
    std::optional<Count> power;
    JobRow job;
};

// Each layout is decoded from where `getCode` left the message, so the code has to be read first.
Ordered orderedOf(Order order, Message& m) {
    switch (order) {
        case Order::Soldiers: {
            const auto o = decode<TroopsOrdered>(m);
            return {o.action, o.soldier, o.count, o.wounded, {o.balances}, o.power, {o.job}};
        }
        case Order::Defences: {
            const auto o = decode<DefencesOrdered>(m);
            return {o.action, o.defence, o.count, 0, {o.balances}, o.power, {o.job}};
        }
        // Healing leaves the switch for the return below, which gives every path a value.
        case Order::Healing: break;
    }
    const auto o = decode<HealingOrdered>(m);
    // This reply brings no power, and the empty optional makes `onOrder` keep the stored one
    // instead of writing 0.
    return {o.action, o.soldier, o.count, o.wounded, {o.balances}, std::nullopt, {o.job}};
}

TroopActionResult onOrder(Order order, Message& m) {
    TroopActionResult result{m.getCode()};
    // After a refusal the result holds the code alone; its action, soldier and type keep their
    // defaults.
    if (!result.code.ok()) return result;
    const Ordered o = orderedOf(order, m);
    result.action = o.action;
    result.soldier = o.soldier;
    result.type = o.job.type;

    setCounts(order, result, o.count, o.wounded);
    o.balances.apply();
    if (o.power) dd.myinfo.set("power", *o.power);
    // Only a positive start time begins a job. With a start of 0, the counts, balances and power
    // above are all that changes.
    if (o.job.start > 0) o.job.begin();
    return result;
}

// The tutorial is told before the code is read, so it hears of refused orders too.
TroopActionResult onArmysAction(Message& m) {
    tutorial().troopsOrdered();
    return onOrder(Order::Soldiers, m);
}

TroopActionResult onArmysAction2(Message& m) {
    return onOrder(Order::Healing, m);
}

TroopActionResult onWallAction(Message& m) {
    return onOrder(Order::Defences, m);
}

Code onCityFirmnessAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto firmness = decode<FirmnessState>(m);
    // The firmness columns are replaced whatever the action was; only a repair shows the tip
    // below.
    pushes::assignColumns(dd.myinfo.row(1), {{"LastCityFirmnessTime", firmness.since},
                                             {"CityFirmnessByTime", firmness.stored},
                                             {"MaxCityFirmness", firmness.most}});
    dd.gold(firmness.gold);
    if (firmness.action == FirmnessAction::Repair) tip("成功", TipStyle::Good);
    return code;
}

GemTradeResult onGemTrade(Message& m) {
    const auto traded = readAnswer<GemTraded>(m);
    if (!traded.code.ok()) return traded;
    dd.silver(traded.silver);
    dd.gold(traded.gold);
    ItemCount{traded.item}.apply();
    return traded;
}

}  // namespace

Message armysActionRequest(TroopAction action, Id soldier, Count count) {
    return request(kArmysAction, {action, soldier, count});
}

Message wallActionRequest(TroopAction action, Id defence, Count count) {
    return request(kWallAction, {action, defence, count});
}

Message healsActionRequest(TroopAction action, Id soldier, Count count) {
    return request(kHealsAction, {action, soldier, count});
}

// Queues other than the wall's and the healing one fall to the army's request, so training and
// siege share it. The caller must pass a queue that takes troops, since a construction queue would
// end up there as well.
Message orderRequest(QueueType job, TroopAction action, Id kind, Count count) {
    switch (job) {
        case queue::Wall: return wallActionRequest(action, kind, count);
        case queue::Heal: return healsActionRequest(action, kind, count);
        default: return armysActionRequest(action, kind, count);
    }
}

Message cityFirmnessRequest(FirmnessAction action) {
    return request(kCityFirmness, {action});
}

void addTroopListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Queue_ArmysAction, onArmysAction);
    net.addEventListener(Qmb_Queue_WallAction, onWallAction);
    net.addEventListener(Qmb_Queue_HealsAction, onArmysAction2);
    net.addEventListener(Qmb_rpc_GemTrade, onGemTrade);
    net.addEventListener(Qmb_CityFirmnessAction, onCityFirmnessAction);
}

}  // namespace qelt
