/*
 * Checks the text of a win rate, which is cut and never rounded up, so that 1 win in 2000, 0.05
 * percent, reads "0" and 999 in 1000 stays short of 100. No battles at all also read "0".
 */
#include "state/rules/battle_record.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(BattleRecord, TheWinRateIsCutToATenthWithoutATrailingZero) {
    struct Case {
        Count won, lost;
        const char* rate;
    };
    for (const Case& c : {Case{2, 1, "66.6"},
                          {1, 2, "33.3"},
                          {3, 0, "100"},
                          {0, 0, "0"},
                          {0, 5, "0"},
                          {1, 1, "50"},
                          {1, 7, "12.5"},
                          {999, 1, "99.9"},
                          {1, 999, "0.1"},
                          {1, 1999, "0"}}) {
        EXPECT_EQ(winRate(c.won, c.lost), c.rate) << c.won << " won, " << c.lost << " lost";
    }
}

}  // namespace
}  // namespace qelt
