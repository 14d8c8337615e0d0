// The position in `timeArr` of the device's own time zone, worked out from the hour at which the server's day begins
// on the device's clock and the server's own zone.
#pragma once

#include "native/numbers.h"

namespace qelt {

// `localHour` is 0 to 23. An offset that comes out a day too far either way is brought back; 13 and beyond stay
// outside the list, at position 1.
constexpr Long timeZonePosition(int localHour, Long serverZone) {
    Long hour = localHour;
    if (hour > 12) hour -= 24;
    Long z = hour + serverZone;
    if (z > 13) z -= 24;
    if (z < -12) z += 24;
    if (z == 0) return 1;
    if (z >= 1 && z <= 11) return z + 1;
    if (z >= -11 && z <= -1) return 13 - z;
    if (z == 12 || z == -12) return 13;
    return 1;
}

}  // namespace qelt
