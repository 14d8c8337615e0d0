// The city firmness: the wall's defence points, which a lost battle takes and time gives back.
#pragma once

#include <algorithm>

#include "native/net_table.h"
#include "state/time_units.h"

namespace qelt {

struct Firmness {
    static constexpr Seconds kSecondsPerPoint = kMinute;
    static constexpr Long kPointsPerGold = 10;

    Seconds since = 0;
    Long stored = 0;  // the points at that time
    Long most = 0;

    static Firmness of(const NetTable& myinfo) {
        return {myinfo["LastCityFirmnessTime"], myinfo["CityFirmnessByTime"], myinfo["MaxCityFirmness"]};
    }

    Long points(Seconds now) const {
        return std::min(stored + std::max<Seconds>(now - since, 0) / kSecondsPerPoint, most);
    }
    Long percent(Seconds now) const { return most > 0 ? points(now) * 100 / most : 0; }
    Seconds fullAt() const { return since + (most - stored) * kSecondsPerPoint; }
    Seconds timeToFull(Seconds now) const { return std::max<Seconds>(fullAt() - now, 0); }
    Count repairPrice(Seconds now) const { return (most - points(now) + kPointsPerGold - 1) / kPointsPerGold; }
};

}  // namespace qelt
