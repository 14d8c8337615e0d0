/*
 * Pins the arithmetic behind the alchemist: favour that fades with time, the state of a
 * divination, prices in gold, skill strengths, bars and the gift slider. The functions take the
 * clock as an argument and keep nothing between calls, so fixed times suffice. What matters most
 * is the direction of rounding, which differs from rule to rule: prices, strengths and gifts go
 * up, while the time passed is floored.
 */
#include "state/rules/alchemist.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(Alchemist, FavourLosesAPointForEachFullThousandSecondsAndNeverGoesBelowNothing) {
    constexpr Seconds kNow = 1'000'000;
    struct Case {
        Long love;
        Seconds ago;
        Long favour;
    };
    // 999 seconds cost nothing and 1000 cost one point; 250'000 seconds take 250 from 600, and a
    // loss greater than the favour stops at 0.
    for (const Case& c : {Case{500, 2'500, 498}, Case{3, 10'000, 0}, Case{1200, 0, 1200}, Case{600, 250'000, 350},
                          Case{100, 200'000, 0}, Case{500, 999, 500}, Case{500, 1000, 499}}) {
        EXPECT_EQ(alchemistFavour(c.love, kNow - c.ago, kNow), c.favour) << c.love << " " << c.ago;
    }
    // The passed time is floored like any other, so a time just ahead of the clock reads a point more.
    EXPECT_EQ(alchemistFavour(500, kNow + 1, kNow), 501);
}

TEST(Alchemist, ADivinationRunsUntilItsEndAndWaitsAfterIt) {
    // An end time of 0 means that none was begun, so it must be told apart from an end that has
    // passed. The end second itself still counts as running.
    EXPECT_EQ(divinationState(0, 100), Divination::Idle);
    EXPECT_EQ(divinationState(190, 100), Divination::Running);
    EXPECT_EQ(divinationState(100, 100), Divination::Running);
    EXPECT_EQ(divinationState(99, 100), Divination::Waiting);
}

TEST(Alchemist, AShortfallOfSteelIsPaidInGoldRoundedUp) {
    EXPECT_EQ(donationShortfallGold(10'000, 9'000), 8);  // 1000 ÷ 135 = 7.4
    // One missing unit costs a whole gold piece, as any started 135 does.
    EXPECT_EQ(donationShortfallGold(1'000'000, 999'999), 1);
    EXPECT_EQ(donationShortfallGold(10'000, 10'000), 0);
    EXPECT_EQ(donationShortfallGold(10'000, 0), 75);  // 74.07
    EXPECT_EQ(donationShortfallGold(100'000, 200'000), 0);
    EXPECT_EQ(breakthroughGold(3, 1), 200);
    EXPECT_EQ(breakthroughGold(3, 3), 0);
    EXPECT_EQ(breakthroughGold(3, 7), 0);
}

TEST(Alchemist, ASkillsStrengthIsATenthOfTheLevelTimesItsCoefficientRoundedUp) {
    // 25 × 3 / 10 = 7.5 goes up to 8, while the exact 10 × 10 / 10 below gains nothing.
    EXPECT_EQ(skillStrength(25, 3), 8);
    EXPECT_EQ(skillStrength(0, 3), 0);
    EXPECT_EQ(skillStrength(12, 8), 10);  // 9.6
    EXPECT_EQ(skillStrength(10, 10), 10);
}

TEST(Alchemist, AnEffectIsShownDividedByItsDivisorUnlessThatIsNothing) {
    EXPECT_DOUBLE_EQ(shownEffectAmount(500, 100), 5);
    EXPECT_DOUBLE_EQ(shownEffectAmount(25, 10), 2.5);
    EXPECT_DOUBLE_EQ(shownEffectAmount(60, 0), 60);
}

TEST(Alchemist, BarsFillByPercentAndAreFullWithNothingToFill) {
    EXPECT_DOUBLE_EQ(fillPercent(498, 1000), 49.8);
    EXPECT_DOUBLE_EQ(fillPercent(1200, 1000), 100);
    EXPECT_DOUBLE_EQ(fillPercent(0, 1000), 0);
    EXPECT_DOUBLE_EQ(fillPercent(5, 0), 100);
}

TEST(Alchemist, TheGiftSliderRoundsUpBothWays) {
    struct Case {
        double percent;
        Count count;
        int standsAt;
    };
    // Of 3 gifts, 66 percent is 1.98 and gives 2, but 67 percent is 2.01 and already takes the
    // third. Going back, 1 of 3 is 33.3 percent and stands at 34.
    for (const Case& c : {Case{1, 1, 34}, Case{66, 2, 67}, Case{67, 3, 100}, Case{100, 3, 100}, Case{0, 0, 0}}) {
        const Count count = giftCountAt(c.percent, 3);
        EXPECT_EQ(count, c.count) << c.percent;
        EXPECT_EQ(giftPercentOf(count, 3), c.standsAt) << c.percent;
    }
    EXPECT_EQ(giftCountAt(50, 0), 0);
    EXPECT_EQ(giftPercentOf(0, 0), 0);
}

}  // namespace
}  // namespace qelt
