/*
 * Fixes the prices and limits of the alliance's perks: clearing a cool-down, donating, buying,
 * restocking and the two kinds of bar. Each rule is a plain function of its arguments, so the
 * cases sit at the edges where a result changes. Amounts are whole numbers, and the rounding
 * direction is part of each rule.
 */
#include "state/rules/alliance_perks.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(AlliancePerks, CoolDownResetCountsDaysHoursTenMinutesAndStartedQuarterMinutes) {
    struct Case {
        Seconds left;
        Count gold;
    };
    const Case cases[]{
        {0, 0},
        {-5, 0},
        {1, 1},
        {15, 1},
        {16, 2},
        {599, 40},  // 39 quarter minutes and a started one
        {600, 40},
        {3'600, 220},
        {4 * 3'600 + 1, 881},
        {86'400, 4'800},
        {86'400 + 3'600 + 600 + 30, 4'800 + 220 + 40 + 2},
        {2 * 86'400 + 23 * 3'600 + 59 * 60 + 59, 9'600 + 5'060 + 200 + 40},  // 9 min 59 s is 40 started quarters
    };
    // A day costs 4'800, an hour 220, ten minutes 40 and a started quarter minute 1, the largest
    // units being taken out first. Four hours and a second thus cost 4 × 220 + 1 = 881.
    for (const auto& [left, gold] : cases) EXPECT_EQ(coolDownResetGold(left), gold) << left;
}

TEST(AlliancePerks, DonationsStopOnlyPastFourHoursOfCoolDown) {
    EXPECT_FALSE(donationBlocked(1'000 + 4 * 3'600, 1'000));
    EXPECT_TRUE(donationBlocked(1'001 + 4 * 3'600, 1'000));
    EXPECT_FALSE(donationBlocked(0, 1'000));
}

TEST(AlliancePerks, ShopPriceRoundsTheDiscountedPriceUp) {
    EXPECT_EQ(allianceShopPrice(33, 50), 32);  // 31.35
    EXPECT_EQ(allianceShopPrice(33, 0), 33);
    EXPECT_EQ(allianceShopPrice(1'200, 30), 1'164);
    EXPECT_EQ(allianceShopPrice(7, 1'000), 0);
    EXPECT_EQ(allianceShopPrice(7, 2'000), 0);  // more than the whole price is the whole price
    EXPECT_EQ(allianceShopPrice(7, -10), 7);
    // Past what a double holds exactly, the integer arithmetic still rounds right.
    EXPECT_EQ(allianceShopPrice(9'007'199'254'740'993, 1), 8'998'192'055'486'253);
}

TEST(AlliancePerks, RestockIsLimitedByFundsAndTheShop) {
    EXPECT_EQ(restockMaximum(125'400, 5'000), 25);
    // The funds would buy 418, but 99 is the most at once; a price of 0 below gives that limit
    // too.
    EXPECT_EQ(restockMaximum(125'400, 300), 99);
    EXPECT_EQ(restockMaximum(100, 5'000), 0);
    EXPECT_EQ(restockMaximum(0, 0), 99);
}

TEST(AlliancePerks, BarsStopAtTheirEndsAndADivisorOfZeroIsHandled) {
    EXPECT_EQ(researchPercent(150, 100), 100);
    EXPECT_EQ(researchPercent(99, 100), 99);
    EXPECT_EQ(researchPercent(0, 0), 100);  // nothing to gather: reached
    EXPECT_EQ(researchPercent(-5, 100), 0);
    EXPECT_EQ(filledPercent(1, 3), 33);
    EXPECT_EQ(filledPercent(150, 100), 100);
    // With nothing to fill this bar is empty, where the research bar is full, so the two cannot
    // stand in for each other.
    EXPECT_EQ(filledPercent(5, 0), 0);
    EXPECT_EQ(filledPercent(-1, 10), 0);
}

}  // namespace
}  // namespace qelt
