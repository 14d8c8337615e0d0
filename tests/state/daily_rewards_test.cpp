/*
 * Checks the daily reward rules at their turning points: star chests, goal bars, the gold chest's
 * state with the page and picture that follow from it, and the order of packs.
 */
#include "state/rules/daily_rewards.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(DailyRewards, StarChestsOpenInOrder) {
    EXPECT_TRUE(isBoxCanbe(1, 10, 0));
    // The last argument counts the chests already opened, so box 2 waits for box 1 even with
    // enough stars.
    EXPECT_FALSE(isBoxCanbe(2, 10, 0));
    EXPECT_TRUE(isBoxCanbe(2, 10, 1));
    EXPECT_FALSE(isBoxCanbe(3, 14, 2));
    EXPECT_TRUE(isBoxCanbe(3, 15, 2));
    EXPECT_FALSE(isBoxCanbe(3, 15, 3));
}

TEST(DailyRewards, GoalBarsRoundUpAndNeverPassTheGoal) {
    EXPECT_EQ(goalPercent(1, 3), 34);
    EXPECT_EQ(goalPercent(9, 3), 100);
    EXPECT_EQ(goalPercent(5, 0), 0);
    EXPECT_EQ(goalPercent(0, 100), 0);
}

// Times 0 and 1 are markers, not moments, and must be told apart before the clock comparison, or 1
// would read as Expired. Locked needs more than one kServerDay left; exactly one day is already
// Open, and a time equal to now is Expired.
TEST(DailyRewards, TheGoldChestOpensAtMidnightItself) {
    constexpr Seconds kNow = 1'000'000;
    struct Case {
        Seconds time;
        int step;
        GoldChest state;
        int page, picture;
    };
    const Case cases[]{
        {0, 5, GoldChest::None, 0, 1},
        {1, 15, GoldChest::Claimed, 0, 1},
        {kNow + kServerDay + 1, 15, GoldChest::Locked, 2, 3},
        {kNow + kServerDay + 1, 5, GoldChest::Locked, 1, 2},
        {kNow + kServerDay, 10, GoldChest::Open, 1, 2},
        {kNow + 1, 15, GoldChest::Open, 2, 3},
        {kNow + 5, 7, GoldChest::Open, 0, 1},
        {kNow, 10, GoldChest::Expired, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time - kNow);
        const GoldChest state = goldChestState(c.time, kNow);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(goldChestPage(state, c.step), c.page);
        EXPECT_EQ(goldChestPicture(state, c.step), c.picture);
    }
    EXPECT_EQ(goldChestPicture(GoldChest::Expired, 10, true), 2);
}

TEST(DailyRewards, OnlyTheCurrentPackCountsOrCanBeClaimed) {
    EXPECT_EQ(packState(2, 3, 50), PackState::Claimed);
    EXPECT_EQ(packState(3, 3, 50), PackState::Counting);
    EXPECT_EQ(packState(3, 3, 0), PackState::Claimable);
    EXPECT_EQ(packState(4, 3, -5), PackState::Waiting);
    // With 0 as the current pack, even pack 7 is Claimed rather than Waiting.
    EXPECT_EQ(packState(7, 0, 0), PackState::Claimed);
}

}  // namespace
}  // namespace qelt
