/*
 * Checks how much of a resource may be sent, what tax leaves of it, how typed amounts are read,
 * which resources are offered and how long the carts travel. The amount cases tie together: the
 * amount that allowedAmount() grants goes through netOf(), and the result beside the other goods
 * must still fit the capacity.
 */
#include "state/rules/transport.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

// The rate is in thousandths, so 50 is five percent. The capacity bounds what arrives after tax,
// not what is sent.
constexpr TransportTerms kFivePercent{.percent = 50, .capacity = 100'000};

TEST(Transport, AnAmountIsHeldToWhatIsHeldAndToTheCapacityAfterTax) {
    const struct {
        Count proposal, held, othersNet, expected;
    } cases[]{
        {1'000, 300'000, 0, 1'000},
        {400'000, 300'000, 0, 105'264},  // 100,000 / 0.95 rounded up: the whole capacity arrives
        {200'000, 300'000, 0, 105'264},
        {105'264, 300'000, 0, 105'264},
        {105'265, 300'000, 0, 105'264},
        {50'000, 30'000, 0, 30'000},
        {50'000, 300'000, 99'000, 1'053},
        {50'000, 300'000, 100'000, 0},
        {50'000, 300'000, 120'000, 0},  // more than fits already: nothing of this one
        {-5, 300'000, 0, 0},
        {5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Count amount = allowedAmount(c.proposal, c.held, c.othersNet, kFivePercent);
        EXPECT_EQ(amount, c.expected) << c.proposal << " of " << c.held << " beside " << c.othersNet;
        // Rounding the amount up must not push the net over the capacity. Where the others alone
        // exceed it, the sum cannot hold and 0 stands in.
        EXPECT_LE(c.othersNet > kFivePercent.capacity ? 0 : c.othersNet + netOf(amount, 50), kFivePercent.capacity);
    }
}

TEST(Transport, TaxAndNetRoundDownEachByItself) {
    EXPECT_EQ(netOf(105'264, 50), 100'000);
    // Net is 100,000.8 and tax 5,263.2; with both rounded down they add up to 105,263, one less
    // than was sent, so neither can be had by subtracting the other.
    EXPECT_EQ(taxOf(105'264, 50), 5'263);
    EXPECT_EQ(netOf(999, 25), 974);  // 974.025
    EXPECT_EQ(netOf(1, 50), 0);
    EXPECT_EQ(netOf(999'999'999, 0), 999'999'999);
    EXPECT_EQ(netOf(500, 1000), 0);
    EXPECT_TRUE(reachesCapacity(105'264, 0, kFivePercent));
    EXPECT_FALSE(reachesCapacity(105'263, 0, kFivePercent));  // 99,999.85 arrives
    // The others alone can fill the capacity, even with nothing of this resource.
    EXPECT_TRUE(reachesCapacity(0, 100'000, kFivePercent));
}

TEST(Transport, ATypedAmountIsAWholeNumberNotBelowNothing) {
    // Fractions are cut off, and negative or unreadable text gives 0. Infinity counts as
    // unreadable, while a finite number too large stops at the greatest Count.
    const struct {
        const char* typed;
        Count amount;
    } cases[]{{"1200", 1200}, {"12.7", 12}, {"-40", 0},
              {"-0.5", 0},    {"abc", 0},   {"", 0},
              {"nan", 0},     {"inf", 0},   {"9e99", std::numeric_limits<Count>::max()}};
    for (const auto& [typed, amount] : cases) EXPECT_EQ(typedAmount(typed), amount) << typed;
}

TEST(Transport, TheRowsFollowTheLowerLevel) {
    using enum Resource;
    // The lower of the two levels decides, whichever side it is on: Stone is there at 12 but not
    // at 10, Iron at 15 but not at 14.
    EXPECT_EQ(transportResources(10, 20), (std::vector{Wood, Food, Silver}));
    EXPECT_EQ(transportResources(20, 12), (std::vector{Wood, Food, Stone, Silver}));
    EXPECT_EQ(transportResources(15, 15), (std::vector{Wood, Food, Stone, Iron, Silver}));
    EXPECT_EQ(transportResources(14, 30), (std::vector{Wood, Food, Stone, Silver}));
}

TEST(Transport, CartsTakeTwelveAndAHalfSecondsAWholeCell) {
    constexpr int kWidth = 640;
    const int home = cellId({100, 100}, kWidth);
    EXPECT_EQ(transportSeconds(home, cellId({110, 100}, kWidth), kWidth), 125);
    EXPECT_EQ(transportSeconds(home, cellId({100, 200}, kWidth), kWidth), 1250);
    // The distance is cut to whole cells before the time is taken, and the time is rounded up:
    // 12.5 becomes 13.
    EXPECT_EQ(transportSeconds(home, cellId({101, 101}, kWidth), kWidth), 13);  // 1.41 cells count as one
    EXPECT_EQ(transportSeconds(home, home, kWidth), 0);
}

}  // namespace
}  // namespace qelt
