// When a resource comes into play, and how its building fills.
#pragma once

#include <algorithm>

#include "state/enums.h"
#include "state/records.h"
#include "state/time_units.h"

namespace qelt {

// Below this level of the player, screens leave the resource out.
constexpr int firstLevelWith(Resource resource) {
    if (resource == Resource::Stone) return 11;
    return resource == Resource::Iron ? 15 : 0;
}

// What the building holds at that time.
constexpr Count storedAt(const ResourceOutput& output, Seconds time) {
    return std::min(output.limit, output.nowNum + output.pro * std::max<Seconds>(0, time - output.lastUpdate) / kHour);
}

}  // namespace qelt
