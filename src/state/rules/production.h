// How a resource building fills.
#pragma once

#include <algorithm>

#include "state/records.h"

namespace qelt {

// What the building holds at that time.
constexpr Count storedAt(const ResourceOutput& output, Seconds time) {
    constexpr Seconds kHour = 3600;
    return std::min(output.limit, output.nowNum + output.pro * std::max<Seconds>(0, time - output.lastUpdate) / kHour);
}

}  // namespace qelt
