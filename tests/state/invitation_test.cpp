/*
 * Checks how points fill a bar that gives every tier equal width, however far apart the tiers'
 * needs are.
 */
#include "state/rules/invitation.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(Invitation, EachTierTakesAnEighthOfTheBar) {
    const std::vector<Count> steps{10, 30, 60, 100, 150, 220, 300, 400};
    struct Case {
        Count points;
        double progress;
    };
    // With eight tiers each is worth 12.5. At 20 points the first is full and half of the way from
    // 10 to 30 is done: 12.5 + 6.25 = 18.75.
    for (const Case& c :
         {Case{0, 0}, {5, 6.25}, {10, 12.5}, {20, 18.75}, {30, 25}, {400, 100}, {999, 100}, {350, 93.75}}) {
        EXPECT_DOUBLE_EQ(invitationProgress(steps, c.points), c.progress) << c.points << " points";
    }
}

TEST(Invitation, ATierThatNeedsNoPointsIsReachedAndNothingDividesByZero) {
    EXPECT_DOUBLE_EQ(invitationProgress({0, 10, 20}, 0), 12.5);
    EXPECT_DOUBLE_EQ(invitationProgress({0, 0, 20}, 0), 12.5);
    EXPECT_DOUBLE_EQ(invitationProgress({0, 0, 20}, 10), 31.25);
    EXPECT_DOUBLE_EQ(invitationProgress({}, 0), 100);
}

}  // namespace
}  // namespace qelt
