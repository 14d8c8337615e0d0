/*
 * Checks how missing resources turn into gold and how healing costs shrink by tier and reductions,
 * with amounts picked to expose early rounding, overflow and negative factors.
 */
#include "state/rules/costs.h"

#include <gtest/gtest.h>

#include "state/config/army_rows.h"

namespace qelt {
namespace {

TEST(Costs, TheGoldPriceIsRoundedUpOnceAndIgnoresASurplus) {
    const std::pair<Resources, Count> cases[]{{{}, 0},
                                              {{.stone = 100, .wood = 100}, 1},
                                              {{.iron = 1}, 1},
                                              {{.silver = 61}, 2},
                                              {{.stone = 75, .wood = 150, .iron = 45}, 1},
                                              {{225, 450, 135, 450, 60}, 5}};
    // Rounding each resource by itself would make 75 stone, 150 wood and 45 iron cost 3 instead of
    // 1.
    for (const auto& [missing, gold] : cases) EXPECT_EQ(goldPrice(missing), gold);
    EXPECT_EQ(shortfall({.wood = 500, .food = 10}, {.wood = 200, .food = 900}), (Resources{.wood = 300}));
}

TEST(Costs, HealingTakesAShareByTierWithoutRoundingErrors) {
    SoldierRow soldier{.step = 2, .needStone = 7, .needSilver = 10};
    // At tier 2 stone takes 30% of 70 and silver 15% of 100; a reduction of 100 thousandths leaves
    // 18.9 and 13.5, both rounded up.
    EXPECT_EQ(healingCost(soldier, 10, 100), (Resources{.stone = 19, .silver = 14}));
    EXPECT_EQ(healingCost(soldier, 10), (Resources{.stone = 21, .silver = 15}));
    soldier.step = 1;
    EXPECT_EQ(healingCost(soldier, 100, 500, 500), (Resources{.stone = 35, .silver = 25}));
    soldier.step = 5;
    EXPECT_EQ(healingCost(soldier, 1'000'000'000'000),
              (Resources{.stone = 2'800'000'000'000, .silver = 2'000'000'000'000}));
    // Two unclamped factors of -0.2 would multiply to a positive cost, so each reduction has to
    // stop at the full price.
    EXPECT_EQ(healingCost(soldier, 10, 1200, 1200), Resources{});
}

}  // namespace
}  // namespace qelt
