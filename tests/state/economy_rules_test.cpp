#include "state/rules/economy.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(Economy, BonusesAreThousandthsWithTheFractionDropped) {
    EXPECT_EQ(withBonus(100, 150), 115);
    EXPECT_EQ(withBonus(1000, 300), 1300);
    EXPECT_EQ(withBonus(333, 1), 333);
    EXPECT_EQ(withBonus(200, 150), 230);
    EXPECT_EQ(withBonus(1000, -250), 750);
    EXPECT_EQ(bonusPart(10000, 500), 5000);
    EXPECT_EQ(bonusPart(1000, -100), -100);
}

TEST(Economy, AFieldCountsOnFromItsLastSettlementUpToItsCapacity) {
    constexpr Seconds kSettled = 1000;
    EXPECT_EQ(fieldStock(0, kSettled, 100, 10000, kSettled + 35), 0);
    EXPECT_EQ(fieldStock(0, kSettled, 100, 10000, kSettled + 36), 1);
    EXPECT_EQ(fieldStock(500, kSettled, 1300, 15000, kSettled + kHour), 1800);
    EXPECT_EQ(fieldStock(500, kSettled, 1300, 15000, kSettled + 20 * kHour), 15000);
    // A settlement ahead of the clock shows what was stored, even above the capacity.
    EXPECT_EQ(fieldStock(20000, kSettled, 1300, 15000, kSettled - 5), 20000);
    // Rate times seconds needs 64 bits.
    EXPECT_EQ(fieldStock(0, 0, 3'000'000'000, Count(1) << 62, 2 * kDay), 144'000'000'000);
}

TEST(Economy, AProtectedStoreFillsInWholePercent) {
    EXPECT_EQ(protectedPercent(29, 100), 28);  // 29 ÷ 100 × 100 falls just short of 29
    EXPECT_EQ(protectedPercent(50, 100), 50);
    EXPECT_EQ(protectedPercent(0, 100), 0);
    EXPECT_EQ(protectedPercent(100, 100), 100);
    EXPECT_EQ(protectedPercent(5'000'000, 100), 100);
    EXPECT_EQ(protectedPercent(7, 0), 100);  // nothing protected counts as full
    EXPECT_EQ(protectedPercent(0, 0), 100);
}

}  // namespace
}  // namespace qelt
