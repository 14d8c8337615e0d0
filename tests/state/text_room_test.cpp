#include "state/rules/text_room.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

// A line of 30 for every 60 bytes in English and every 35 in any other language, begun or whole, and 30 a break.
TEST(TextRoom, ALineForEverySoManyBytesAndOneForEachBreak) {
    struct Case {
        Long bytes, breaks;
        bool english;
        float room;
    };
    for (const Case& c : {Case{0, 0, true, 0},
                          {-1, 0, true, 0},
                          {40, 0, true, 30},
                          {40, 0, false, 60},
                          {60, 0, true, 30},
                          {61, 0, true, 60},
                          {199, 2, true, 4 * 30 + 60},
                          {199, 2, false, 6 * 30 + 60},
                          {0, 3, false, 90}}) {
        EXPECT_EQ(textRoom(c.bytes, c.breaks, c.english), c.room) << c.bytes << " bytes, " << c.breaks << " breaks";
    }
    EXPECT_EQ(textRoomOf(31, 0, 30), 60);
    EXPECT_EQ(textRoomOf(30, 1, 30), 60);
}

}  // namespace
}  // namespace qelt
