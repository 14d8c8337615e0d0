/*
 * Tests the rules of a staged climb: which stages are open, which chapter to show, and the sums
 * for tiers, healing, kills and stamina. A cleared stage is stored as one number made of chapter,
 * difficulty and stage, so 2104 is chapter 2, difficulty 1, stage 4, and 10304 is chapter 10,
 * difficulty 3, stage 4.
 */
#include <gtest/gtest.h>

#include "state/rules/towers.h"

namespace qelt {
namespace {

TEST(TowerRules, AStageOpensAfterTheOneBeforeAndOnHigherDifficultiesAfterTheLowerHasClearedIt) {
    constexpr auto kCleared = StageState::Cleared, kOpen = StageState::Open, kLocked = StageState::Locked;
    // `pass` is the last stage cleared on this difficulty and `lower` the last on the one below.
    // With pass 1202, stage 1-3 is next, but lower 1102 stops at stage 2 and keeps it locked; 1103
    // opens it. Difficulty 1 has nothing below it and opens with lower at 0.
    const struct {
        int difficulty;
        Long pass, lower;
        int chapter, stage;
        StageState state;
    } cases[]{
        {1, 0, 0, 1, 1, kOpen},         {1, 0, 0, 1, 2, kLocked},
        {1, 2104, 0, 2, 4, kCleared},   {1, 2104, 0, 1, 3, kCleared},
        {1, 2104, 0, 3, 1, kOpen},      {1, 2104, 0, 3, 2, kLocked},
        {2, 1202, 1102, 1, 3, kLocked}, {2, 1202, 1103, 1, 3, kOpen},
        {2, 1202, 2101, 1, 3, kOpen},   {2, 1202, 1102, 1, 2, kCleared},
        {3, 0, 0, 1, 1, kLocked},       {3, 0, 1201, 1, 1, kOpen},
        {3, 0, 2201, 1, 1, kOpen},      {2, 1204, 1104, 2, 1, kLocked},
        {2, 1204, 2101, 2, 1, kOpen},   {3, 10304, 10204, 10, 4, kCleared},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmasStageState(c.difficulty, c.pass, c.lower, c.chapter, c.stage), c.state)
            << c.difficulty << " " << c.pass << " " << c.lower << " " << c.chapter << "-" << c.stage;
    }
}

TEST(TowerRules, TheChapterShownFollowsTheLastStageCleared) {
    EXPECT_EQ(xmasChapterFor(0), 1);
    EXPECT_EQ(xmasChapterFor(1102), 1);
    // Stage 4 ends a chapter, so the next one is shown; after chapter 10 the view stays there.
    EXPECT_EQ(xmasChapterFor(2104), 3);
    EXPECT_EQ(xmasChapterFor(10304), 10);
}

TEST(TowerRules, TiersHealingAndTheKilledShare) {
    // 12 is reached and 5 already claimed, so only a tier above 5 and up to 12 can be claimed.
    EXPECT_TRUE(xmasTierClaimable(12, 5, 10));
    EXPECT_FALSE(xmasTierClaimable(12, 5, 5));
    EXPECT_FALSE(xmasTierClaimable(12, 5, 15));
    // The bonus is in thousandths: 2000 * 150 / 1000 = 300. Fractions are dropped, so 999 with a
    // bonus of 1 stays 999.
    EXPECT_EQ(healingCap(2000, 150), 2300);
    EXPECT_EQ(healingCap(999, 1), 999);
    EXPECT_EQ(healingCap(3'000'000'000, 500), 4'500'000'000);
    EXPECT_EQ(killedPercent(1000, 250), 75);
    EXPECT_EQ(killedPercent(3, 2), 33);
    EXPECT_EQ(killedPercent(0, 0), 0);
}

TEST(TowerRules, StaminaGrowsByOneEachHalfHourWithoutACap) {
    const Seconds now = 100'000;
    EXPECT_EQ(climbStamina(3, now - 1799, now), 3);
    EXPECT_EQ(climbStamina(3, now - 1800, now), 4);
    // A day holds 48 half hours: 3 + 48 = 51.
    EXPECT_EQ(climbStamina(3, now - 86400, now), 51);
}

}  // namespace
}  // namespace qelt
