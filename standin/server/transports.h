// Resources sent to an ally, which travel as a march of their own.
#pragma once

#include "standin/server/world/campaign.h"

namespace qelt::server {

// The march has reached the receiver's city: the goods, less the tax, are the receiver's, and both are told.
void deliverGoods(March march);
// A transport that turned back before it arrived brings its goods home.
void returnGoods(March march);

}  // namespace qelt::server
