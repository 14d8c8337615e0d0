// How a resource building fills.
#pragma once

#include <algorithm>

#include "state/records.h"
#include "state/time_units.h"

namespace qelt {

// What the building holds at that time.
constexpr Count storedAt(const ResourceOutput& output, Seconds time) {
    return std::min(output.limit, output.nowNum + output.pro * std::max<Seconds>(0, time - output.lastUpdate) / kHour);
}

}  // namespace qelt
