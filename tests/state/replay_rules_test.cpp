/*
 * Tests the arithmetic that plays back a battle report: how many figures stand for a troop, how
 * its loss is spread over steps, which figures fall, and how bars and loot are shown. The
 * functions keep no state; the caller passes the counts before and after a step. Totals of zero
 * are covered because a side may have had no troops.
 */
#include "state/rules/replay.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

using namespace replay;

TEST(ReplayRules, FiguresFollowTheShareOfTheLargestTroop) {
    struct Case {
        Long sid;
        Count start;
        int figures;
    };
    // The limits are inclusive: 4000 of 8000 is exactly half and keeps 4 figures, while 4001 moves
    // to 6; 6001 passes three quarters and gets 8. The sids from 21 up use smaller numbers of
    // figures.
    for (const auto [sid, start, figures] :
         {Case{1, 4000, 4}, Case{1, 4001, 6}, Case{12, 6000, 6}, Case{16, 6001, 8}, Case{21, 4000, 2},
          Case{21, 4001, 3}, Case{21, 8000, 3}, Case{22, 8000, 1}, Case{26, 100, 1}}) {
        EXPECT_EQ(figureCount(sid, start, 8000), figures) << sid << " " << start;
    }
    EXPECT_EQ(figureCount(3, 0, 0), 4);  // nobody fought at all
}

TEST(ReplayRules, ALossStepIsAShareOfTheWholeLossByRow) {
    struct Case {
        Count loss;
        int k, slot;
        bool engine;
        Count step;
    };
    // A share below one still takes a whole unit, so a loss of 10 moves by 1, but a loss of 0
    // stays 0. An engine ignores its slot: 700 gives 14 at slot 0 and at slot 9.
    for (const auto [loss, k, slot, engine, step] :
         {Case{50, 1, 1, false, 1}, Case{50, 2, 3, false, 1}, Case{50, 3, 2, false, 2}, Case{10, 3, 8, false, 1},
          Case{10, 1, 7, false, 1}, Case{5000, 3, 5, false, 30}, Case{5000, 3, 10, false, 0}, Case{700, 2, 0, true, 14},
          Case{700, 2, 9, true, 14}, Case{0, 3, 1, false, 0}}) {
        EXPECT_EQ(stepLoss(loss, k, slot, engine), step) << loss << " " << k << " " << slot;
    }
}

TEST(ReplayRules, FiguresFallAtEighthsAndTheFirstOnlyAtZero) {
    using Fallen = std::vector<int>;
    EXPECT_EQ(fallenFigures(800, 800, 700), (Fallen{8}));
    // Each eighth of 800 is 100. Going from 701 to 500 crosses the marks at 700, 600 and 500, so
    // 8, 7 and 6 fall. A mark already reached at the start of a step is not reported again, as the
    // next check shows.
    EXPECT_EQ(fallenFigures(800, 701, 500), (Fallen{8, 7, 6}));
    EXPECT_EQ(fallenFigures(800, 500, 500), Fallen{});
    EXPECT_EQ(fallenFigures(800, 150, 0), (Fallen{2, 1}));
    EXPECT_EQ(fallenFigures(800, 101, 1), (Fallen{2}));  // survivors keep the first figure
    // A siege engine keeps both figures to the end.
    EXPECT_EQ(fallenFigures(0, 300, 1), Fallen{});
    EXPECT_EQ(fallenFigures(0, 1, 0), (Fallen{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(ReplayRules, FinalCountsStayWithinNothingAndTheStart) {
    EXPECT_EQ(finalCount(500, 200), 300);
    EXPECT_EQ(finalCount(500, 900), 0);  // a report that lost more than it had still ends
    EXPECT_EQ(finalCount(500, -20), 500);
}

TEST(ReplayRules, BarsEaseDownByATwentiethAndAnEmptySideShowsNothing) {
    EXPECT_EQ(easeShown(1000, 0), 950);
    // The twentieth is of the gap, not of the number shown: a gap of 10 gives half a unit, raised
    // to 1 so that the bar keeps moving.
    EXPECT_EQ(easeShown(1000, 990), 999);
    EXPECT_EQ(easeShown(10, 9), 9);
    EXPECT_EQ(easeShown(300, 300), 300);
    EXPECT_EQ(easeShown(200, 300), 300);  // never below the current total, nor left under it
    EXPECT_DOUBLE_EQ(barPercent(250, 1000), 25);
    EXPECT_DOUBLE_EQ(barPercent(0, 0), 0);
}

TEST(ReplayRules, LootShownFollowsThePlayersLevel) {
    const std::array<Count, 5> won{5000, 3000, 2000, 0, 0};
    using Shown = std::vector<int>;
    EXPECT_EQ(shownLoot(won, 10), Shown{2});
    EXPECT_EQ(shownLoot(won, 12), (Shown{1, 2}));
    EXPECT_EQ(shownLoot(won, 14), (Shown{1, 2}));
    // The list keeps number order, not the order in which the levels unlock the entries: 2 is
    // there at level 10, 1 by 12 and 3 at 15.
    EXPECT_EQ(shownLoot(won, 15), (Shown{1, 2, 3}));
    EXPECT_EQ(shownLoot({-5000, -3000, 0, -1, -9}, 30), Shown{});  // a defender's losses
}

}  // namespace
}  // namespace qelt
