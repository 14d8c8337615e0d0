/*
 * Covers the layout of the alliance's home panel and the small rules of what it shows: the gift
 * bar, the tree button's window and the row of the war summary. The layout follows from the screen
 * height alone. The war summary is stepped instead: each call takes the cursor that the last one
 * returned, with the present time and the number of rows.
 */
#include "state/rules/alliance_home.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(AllianceHome, CardsFillThePanelInEachOfTheThreeCases) {
    struct Case {
        int height;
        AllianceHomeFit fit;
    };
    const Case cases[]{
        {1200, {661, 706, 115, 5}},   // too short: the column scrolls
        {1245, {706, 706, 115, 5}},   // exactly the column
        {1257, {718, 718, 115, 8}},   // a little spare goes to the gaps
        {1265, {726, 726, 115, 10}},  // from 20 spare, the notice takes it
        {1280, {741, 741, 130, 10}}, {1600, {1061, 1061, 450, 10}},
    };
    // The panel is the height less 539. Of the spare above 706, the first 20 widen the four gaps
    // from 5 to 10 and the rest goes to the notice: 1257 spares 12, so each gap gains 3; 1280
    // spares 35, so the notice gains 15.
    for (const auto& [height, fit] : cases) {
        const AllianceHomeFit got = allianceHomeFit(height);
        EXPECT_EQ(got.panel, fit.panel) << height;
        EXPECT_EQ(got.column, fit.column) << height;
        EXPECT_EQ(got.notice, fit.notice) << height;
        EXPECT_EQ(got.gap, fit.gap) << height;
        if (got.panel >= kAllianceHomeColumn) {
            // The parts must add up to the column: at 1257, 266 + 115 + 115 + 190 + 4 × 8 = 718.
            EXPECT_EQ(266 + got.notice + 115 + 190 + 4 * got.gap, got.column) << height;
        }
    }
}

TEST(AllianceHome, GiftBarRoundsUpAndStopsAtFull) {
    EXPECT_EQ(giftLevelPercent(0, 1000), 0);
    EXPECT_EQ(giftLevelPercent(1, 1000), 1);
    EXPECT_EQ(giftLevelPercent(420, 1000), 42);
    EXPECT_EQ(giftLevelPercent(1500, 1000), 100);
    EXPECT_EQ(giftLevelPercent(5, 0), 0);
}

TEST(AllianceHome, TreeButtonOnlyStrictlyInsideItsWindow) {
    EXPECT_FALSE(inTreeWindow(100, 100, 200));
    EXPECT_TRUE(inTreeWindow(101, 100, 200));
    EXPECT_FALSE(inTreeWindow(200, 100, 200));
}

// Rows count from 1. The 15 seconds run from the last change of row, so the call at 1014 must not
// restart them, or the one at 1015 would not move on.
TEST(AllianceHome, WarSummaryShowsEachRowFor15SecondsThenWraps) {
    BattleCursor cursor;
    cursor = stepBattleCursor(cursor, 1000, 3);
    EXPECT_EQ(cursor.row, 1);
    cursor = stepBattleCursor(cursor, 1014, 3);
    EXPECT_EQ(cursor.row, 1);
    cursor = stepBattleCursor(cursor, 1015, 3);
    EXPECT_EQ(cursor.row, 2);
    cursor = stepBattleCursor(cursor, 1030, 3);
    cursor = stepBattleCursor(cursor, 1045, 3);
    EXPECT_EQ(cursor.row, 1);
    // Rows that went away leave the cursor past the end: the first shows.
    cursor = stepBattleCursor({3, 1045}, 1046, 2);
    EXPECT_EQ(cursor.row, 1);
}

TEST(AllianceHome, RallyArrivingJustAfterAnEmptyTableShowsTheFirstRow) {
    BattleCursor cursor = stepBattleCursor({2, 1000}, 1001, 0);
    // Row 0 stands for no row at all.
    EXPECT_EQ(cursor.row, 0);
    cursor = stepBattleCursor(cursor, 1005, 1);  // within 15 s of the last step
    EXPECT_EQ(cursor.row, 1);
}

}  // namespace
}  // namespace qelt
