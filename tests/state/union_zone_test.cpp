#include "state/rules/union_zone.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

// The server at GMT+8 starts its day at 16:00 UTC; the hour is what a device in each zone reads then.
TEST(UnionZone, TheDevicesOwnZoneFromTheServersMidnight) {
    constexpr Long kServerZone = 8;
    const struct {
        int deviceOffset;  // hours from GMT
        Long position;
    } cases[]{
        {0, 1},    {5, 6},   {11, 12}, {12, 13},
        {-12, 13}, {-1, 14}, {-4, 17},  // the wrap that used to give "GMT + 00"
        {-10, 23}, {-11, 1},            // reads as GMT+13, like a device there
        {13, 1},                        // outside the list
    };
    for (const auto& [offset, position] : cases) {
        const int hour = ((16 + offset) % 24 + 24) % 24;
        EXPECT_EQ(timeZonePosition(hour, kServerZone), position) << offset;
    }
    EXPECT_EQ(timeZonePosition(21, kServerZone), 6);  // GMT+5:30 reads 21:30
}

}  // namespace
}  // namespace qelt
