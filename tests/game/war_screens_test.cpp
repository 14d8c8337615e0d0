/*
 * Checks the plain functions behind the war screens: amounts over a divisor, the line naming a
 * war's target, bar percentages and store keys. The tests use no fixture; the target line alone
 * needs table rows, which its test appends to the alliance's war table.
 */
#include <gtest/gtest.h>

#include "game/view/war/district_core.h"
#include "game/view/war/stronghold_info.h"
#include "game/view/war/stronghold_stores.h"
#include "game/view/war/war_bars.h"
#include "game/view/war/war_house.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

TEST(WarScreens, AmountsOverTheirDivisorDropTrailingZeros) {
    struct Case {
        Long amount;
        int divisor;
        const char* shown;
    };
    // A divisor of 0 leaves the amount undivided, so 3 over 0 shows "3".
    for (const Case& c : {Case{50, 10, "5"}, Case{25, 10, "2.5"}, Case{125, 100, "1.25"}, Case{7, 1, "7"},
                          Case{-15, 10, "-1.5"}, Case{3, 0, "3"}}) {
        EXPECT_EQ(effectAmount(c.amount, c.divisor), c.shown) << c.amount << "/" << c.divisor;
    }
}

// A tag is three bytes, as the alliance screens take it and its column holds it, so one Chinese character is a tag.
TEST(WarScreens, ATargetsTagIsShownWhenItFillsItsThreeBytes) {
    NetTable wars = tables::myUnionBattle();
    const auto line = [&](const char* tag) {
        const TableRow war =
            wars.append().set("targetType", 1).set("attackedUname", "Varga").set("attackedUnionFlag", tag);
        return warTargetLine(war);
    };
    EXPECT_EQ(line("IRN"), "目标:[IRN] Varga 的城市");
    EXPECT_EQ(line("龙"), "目标:[龙] Varga 的城市");
    EXPECT_EQ(line("IR"), "目标: Varga 的城市");
    EXPECT_EQ(line(""), "目标: Varga 的城市");
}

TEST(WarScreens, TechnologyBarsNeverDivideByZero) {
    // 50 of 200 gives 25, and 300 of 200 stops at 100. With a total of 0 the first argument
    // decides: 3 gives 0, while 20 gives 100.
    EXPECT_EQ(techPercent(3, 50, 200), 25);
    EXPECT_EQ(techPercent(3, 50, 0), 0);
    EXPECT_EQ(techPercent(20, 0, 0), 100);
    EXPECT_EQ(techPercent(5, 300, 200), 100);
}

TEST(WarScreens, StateBarsAreFullWhenTheStateTakesNoTime) {
    EXPECT_EQ(warBar(0, 100, 100, 150).percent, 100);
    EXPECT_EQ(warBar(0, 100, 100, 150).end, 100);
    // At time 150 a state running from 100 to 200 has used 50 of its 100 seconds.
    EXPECT_EQ(warBar(0, 100, 200, 150).percent, 50);
    EXPECT_EQ(warBar(0, 100, 200, 150).end, 200);
    EXPECT_EQ(warBar(2, 100, 200, 150).percent, 100);  // waiting
    EXPECT_EQ(warBar(2, 100, 200, 150).end, std::nullopt);
}

TEST(WarScreens, StoreRowsFindTheirConfigByStoreAndPlace) {
    // The key is the store times 100 plus the place: 2 * 100 + 4 = 204.
    EXPECT_EQ(storeRowEntry(1, 1), 101);
    EXPECT_EQ(storeRowEntry(2, 4), 204);
}

}  // namespace
}  // namespace qelt
