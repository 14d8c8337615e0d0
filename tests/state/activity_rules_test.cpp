/*
 * Checks the two progress bars and the gold rebate of the activities against hand-worked tables,
 * one call for each result and no state between calls.
 */
#include <gtest/gtest.h>

#include "state/rules/activities.h"

namespace qelt {
namespace {

TEST(ActivityRules, EachGoalOwnsAQuarterOfTheBarWhateverItsDistance) {
    const std::array<Count, 4> targets{10, 15, 20, 25};
    const struct {
        Count point;
        double percent;
    } cases[]{{0, 0}, {5, 12.5}, {10, 25}, {14, 45}, {15, 50}, {20, 75}, {22, 85}, {25, 100}, {90, 100}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(levelTargetPercent(c.point, targets), c.percent) << c.point;
    // A third of the way from the first goal to the second fills 25 + 25 / 3, a third of the whole
    // bar.
    EXPECT_DOUBLE_EQ(levelTargetPercent(3000000, {2000000, 5000000, 10000000, 20000000}), 100.0 / 3);
}

// A stage is worth 33.33, not 100 / 3, so 599 gives 66.66 + 33.33 × 299 / 300 = 99.8789, and only
// reaching the last target gives 100.
TEST(ActivityRules, EachStageOwnsAThirdOfTheBarAndTheFigureIsKeptWhole) {
    const std::array<Count, 3> targets{100, 300, 600};
    const struct {
        Count point;
        double percent;
    } cases[]{{0, 0}, {50, 16.665}, {100, 33.33}, {200, 49.995}, {300, 66.66}, {599, 99.8789}, {600, 100}, {9000, 100}};
    for (const auto& c : cases) EXPECT_NEAR(stagePercent(c.point, targets), c.percent, 1e-9) << c.point;
}

TEST(ActivityRules, TheRebateIsRoundedDownFromPartsPerThousand) {
    EXPECT_EQ(goldRebate(857, 100), 85);
    EXPECT_EQ(goldRebate(9, 100), 0);
    // The product before the division is 4 × 10^12, past what 32 bits hold.
    EXPECT_EQ(goldRebate(4000000000, 1000), 4000000000);
}

}  // namespace
}  // namespace qelt
