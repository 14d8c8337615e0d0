/*
 * Exercises pure functions for a hero's health, its percentage bars and the cost of a rebirth.
 * Health is worked out from a stored amount and the moment it was true, so a test passes any later
 * time and needs no clock.
 */
#include "state/rules/heroes.h"

#include <gtest/gtest.h>

#include "state/formats.h"

namespace qelt {
namespace {

TEST(HeroHealth, ComesBackAHundredthEveryFiveMinutesRoundedUpAndNeverAboveAll) {
    // One percent of 200 is 2 points per 300 seconds. After 1501 seconds the gain is just over 10,
    // which rounds up to 11 and gives 51; a time before `since` gains nothing.
    const HeroHealth hurt{.most = 200, .now = 40, .since = 10'000};
    struct Case {
        Seconds after;
        Count health;
    };
    for (const Case& c :
         {Case{0, 40}, Case{1, 41}, Case{300, 42}, Case{1500, 50}, Case{1501, 51}, Case{24'000, 200}, Case{-50, 40}}) {
        EXPECT_EQ(heroHealthAt(hurt, hurt.since + c.after), c.health) << c.after;
    }
    // Far in the future the product would overflow 32 bits.
    const HeroHealth strong{.most = 3'000'000, .now = 0, .since = 0};
    EXPECT_EQ(heroHealthAt(strong, 15'000), 1'500'000);
    EXPECT_EQ(heroHealthAt({.most = 0, .now = 0, .since = 0}, 5000), 0);
}

TEST(HeroHealth, StepsFallOnWholeMultiplesOfFiveMinutes) {
    const HeroHealth health{.most = 100, .now = 10, .since = 7};
    EXPECT_TRUE(isHealthStep(health, 7));
    EXPECT_TRUE(isHealthStep(health, 907));
    EXPECT_FALSE(isHealthStep(health, 908));
}

TEST(HeroBars, RoundUpAndShowNothingOfNothing) {
    EXPECT_EQ(percentOf(50, 200), 25);
    EXPECT_EQ(percentOf(1, 300), 1);
    EXPECT_EQ(percentOf(4500, 5300), 85);
    EXPECT_EQ(percentOf(7, 0), 0);
    EXPECT_EQ(percentOf(9, 5), 100);
    EXPECT_EQ(percentOf(1'000'000'000, kNoNextLevel), 100);
}

TEST(HeroRebirth, CostsFifteenThousandALevelInTheShortForm) {
    EXPECT_EQ(showKM(rebirthCost(1)), "15.0K");
    EXPECT_EQ(showKM(rebirthCost(12)), "180.0K");
    // 90 levels cost 1,350,000, and the second decimal is dropped, not rounded up.
    EXPECT_EQ(showKM(rebirthCost(90)), "1.3M");
}

}  // namespace
}  // namespace qelt
