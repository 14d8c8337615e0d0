// The tower event's mall, for the features that grant its offers.
#pragma once

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt::server {

class Player;

// A new offer of so many of the item at half of twice the price, shown to the player at once.
void offerInMall(Player& p, Id item, Count count, Count price, Seconds lasts);

}  // namespace qelt::server
