// Paying for the city's jobs, which every kind of order does in the same three ways.
#pragma once

#include <array>

#include "protocol/jobs.h"
#include "standin/server/player.h"
#include "state/rules/costs.h"

namespace qelt::server {

// As the last digit of an order's action.
enum class Payment { Stock = 1, Now = 2, BuyMissing = 3 };

// Refuses any other digit.
Payment paymentOf(Long action);
// Takes the resources; unless it is from `Stock`, as far as they are held, and gold for the rest.
// `extra` may add gold and an item. All or nothing.
void payFor(Player& player, Payment payment, const Resources& need, Cost extra = {});

// Gold and the stored resources, as replies carry them.
BalancesRecord balancesOf(const Player& player);
// What the VIP level finishes for free.
Seconds freeTimeOf(const Player& player);

}  // namespace qelt::server
