#include <gtest/gtest.h>

#include "game/view/war/district_core.h"
#include "game/view/war/stronghold_info.h"
#include "game/view/war/stronghold_stores.h"
#include "game/view/war/war_bars.h"

namespace qelt {
namespace {

TEST(WarScreens, AmountsOverTheirDivisorDropTrailingZeros) {
    struct Case {
        Long amount;
        int divisor;
        const char* shown;
    };
    for (const Case& c : {Case{50, 10, "5"}, Case{25, 10, "2.5"}, Case{125, 100, "1.25"}, Case{7, 1, "7"},
                          Case{-15, 10, "-1.5"}, Case{3, 0, "3"}}) {
        EXPECT_EQ(effectAmount(c.amount, c.divisor), c.shown) << c.amount << "/" << c.divisor;
    }
}

TEST(WarScreens, TechnologyBarsNeverDivideByZero) {
    EXPECT_EQ(techPercent(3, 50, 200), 25);
    EXPECT_EQ(techPercent(3, 50, 0), 0);
    EXPECT_EQ(techPercent(20, 0, 0), 100);
    EXPECT_EQ(techPercent(5, 300, 200), 100);
}

TEST(WarScreens, StateBarsAreFullWhenTheStateTakesNoTime) {
    EXPECT_EQ(warBar(0, 100, 100, 150).percent, 100);
    EXPECT_EQ(warBar(0, 100, 100, 150).left, "00:00:00");
    EXPECT_EQ(warBar(0, 100, 200, 150).percent, 50);
    EXPECT_EQ(warBar(0, 100, 200, 150).left, "00:00:50");
    EXPECT_EQ(warBar(2, 100, 200, 150).percent, 100);  // waiting
    EXPECT_EQ(warBar(2, 100, 200, 150).left, "00:00:00");
}

TEST(WarScreens, StoreRowsFindTheirConfigByStoreAndPlace) {
    EXPECT_EQ(storeRowEntry(1, 1), 101);
    EXPECT_EQ(storeRowEntry(2, 4), 204);
}

}  // namespace
}  // namespace qelt
