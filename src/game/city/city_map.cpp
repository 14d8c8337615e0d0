/*
 * Turns a plot's configured y, counted down from the map's top, into map units, and tells taps
 * from drags.
 */
#include "game/city/city_map.h"

#include "state/config/city_rows.h"
#include "state/dd.h"

namespace qelt {

Vec2 plotOrigin(int pos) {
    const PlotRow& plot = dd.cfgPos[pos];
    return {float(plot.x), kCityMap.height - float(plot.y)};
}

bool isTap(Vec2 travel) {
    constexpr float kSlop = 10;
    return std::abs(travel.x) <= kSlop && std::abs(travel.y) <= kSlop;
}

}  // namespace qelt
