// How a lucky-gold packet shares out its pot.
#pragma once

#include "native/numbers.h"

namespace qelt::server {

// What the next grab takes from `pot` with `sharesLeft` grabs still allowed, `grabbed` having been made from that
// packet: never all of it while others may still come, and all that is left to the last.
Count luckyShare(Count pot, Count sharesLeft, Id packet, Count grabbed);

}  // namespace qelt::server
