// How far a troop has come with gathering a field, counted on from the server's last word about it.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

struct Gathering {
    static constexpr Seconds kHour = 3600;

    Count cur = 0;     // left in the field
    Count gets = 0;    // gathered
    Count carry = 0;   // the troop's load
    Count speed = 0;   // an hour
    Seconds tick = 0;  // when these were true

    constexpr Count left(Seconds now) const { return std::max<Count>(0, cur - (now - tick) * speed / kHour); }
    constexpr Count gathered(Seconds now) const { return gets + ((now - tick) * speed + kHour - 1) / kHour; }
    constexpr Count total() const { return std::min(cur, carry); }
    constexpr int percent(Seconds now) const {
        return total() > 0 ? int(std::min<Count>(100, 100 * gathered(now) / total())) : 0;
    }
};

}  // namespace qelt
