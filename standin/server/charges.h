// What a purchase gives, whichever way it was paid: a simulated top-up or a store receipt.
#pragma once

#include "standin/server/player.h"

namespace qelt::server {

// The timed offers that the offer list names beside the top-ups.
inline constexpr SavedTable kTimedOffers{"offers", [] {
                                             return NetTable::plain({"id", "type", "typeparam", "endtime"});
                                         }};

// Grants the offer of that cfg_charge row and sends the charge push. False when there is no such row.
bool grantCharge(Player& player, Id charge);

}  // namespace qelt::server
