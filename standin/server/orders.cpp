/*
 * Reads from an order's action how it is paid, splits the cost into what is held and what gold
 * must buy, and leaves the checking and taking to `Player::charge`.
 */
#include "standin/server/orders.h"

#include "standin/server/server.h"
#include "state/rules/construction.h"

namespace qelt::server {

Payment paymentOf(Long action) {
    // Action 23 gives 3, `BuyMissing`; 20 gives 0 and is refused, as is a negative action.
    const auto payment = Payment(action % 10);
    require(payment >= Payment::Stock && payment <= Payment::BuyMissing);
    return payment;
}

void payFor(Player& player, Payment payment, const Resources& need, Cost extra) {
    // With 300 stone held of the 500 needed, 200 are bought and 300 taken from the city. For
    // `Stock` nothing is bought, so the whole 500 is asked of `charge`, which refuses.
    const Resources bought = payment == Payment::Stock ? Resources() : shortfall(need, storedIn(player.mycity));
    const Resources own = shortfall(need, bought);
    player.charge({own.stone, own.wood, own.iron, own.food, own.silver, extra.gold + goldPrice(bought), extra.item,
                   extra.itemCount});
}

BalancesRecord balancesOf(const Player& player) {
    const Resources held = storedIn(player.mycity);
    return {player.held(Resource::Gold), {held.stone, held.wood, held.iron, held.food, held.silver}};
}

Seconds freeTimeOf(const Player& player) {
    // A VIP level without a row gives no free time.
    return player.server.db.fetchLong("select value1 from cfg_vip where vip = ?", {player.myinfo["vip"]}).value_or(0);
}

}  // namespace qelt::server
