/*
 * Covers the arithmetic behind the purchase screens: price texts, coupons, two progress bars and
 * effect amounts. Money comes in as whole cents. Both bars give each step equal width and
 * interpolate inside it, but tierProgress yields a whole percent while vipProgress keeps the
 * fraction.
 */
#include "state/rules/purchases.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(Purchases, PricesDropTrailingZeros) {
    const std::pair<Long, const char*> cases[]{{499, "4.99"}, {500, "5"}, {990, "9.9"},       {450, "4.5"},
                                               {5, "0.05"},   {0, "0"},   {199999, "1999.99"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(centsText(cents), text) << cents;
    EXPECT_EQ(priceText("$", 1999), "$19.99");
}

TEST(Purchases, CouponsCoverThreeTenthsOfAPriceAtMostAsManyAsAreHeld) {
    // Three tenths of 100 is 30, which takes 3 coupons; of 30 it is 9, too little for even one.
    EXPECT_EQ(usableCoupons(100, 5), 3);
    EXPECT_EQ(usableCoupons(100, 2), 2);
    EXPECT_EQ(usableCoupons(30, 5), 0);
    EXPECT_EQ(usableCoupons(1000, 0), 0);
}

TEST(Purchases, EachTierTakesATenthOfTheBar) {
    const std::vector<Count> tiers{100, 300, 600};
    // At 200 the first tier is full and half of the way from 100 to 300 is done: 10 + 5 = 15.
    // Reaching the last tier fills the whole bar, though three tiers would only make 30.
    const std::pair<Count, int> cases[]{{0, 0},    {50, 5},   {100, 10},  {200, 15},
                                        {300, 20}, {450, 25}, {600, 100}, {900, 100}};
    for (const auto& [have, percent] : cases) EXPECT_EQ(tierProgress(have, tiers), percent) << have;
    EXPECT_EQ(tierProgress(0, std::vector<Count>{}), 100);
    // A first tier of 0 is reached with nothing topped up, and two equal tiers divide by nothing.
    EXPECT_EQ(tierProgress(0, std::vector<Count>{0, 500}), 10);
    EXPECT_EQ(tierProgress(200, std::vector<Count>{200, 200, 400}), 10);
    // Both tiers of 200 are passed, and 50 of the next 200 adds 2.5; 22.5 is cut to 22.
    EXPECT_EQ(tierProgress(250, std::vector<Count>{200, 200, 400}), 22);
    const std::vector<Count> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(tierProgress(10, ten), 100) << "held at 100";
}

TEST(Purchases, EachVipLevelTakesATwelfthOfTheBar) {
    EXPECT_DOUBLE_EQ(vipProgress(3, 270, 270, 740), 25);
    // The last two arguments are the points of this level and the next: 505 is 235 of the 470
    // between them, half a twelfth.
    EXPECT_DOUBLE_EQ(vipProgress(3, 505, 270, 740), 25 + 100.0 / 24);
    // The top level would fill twelve twelfths, but the bar is held at 99.
    EXPECT_DOUBLE_EQ(vipProgress(12, 999999, 200000, 200000), 99);
    EXPECT_DOUBLE_EQ(vipProgress(0, 0, 0, 0), 100.0 / 12) << "levels 0 and 1 both need no points";
    EXPECT_DOUBLE_EQ(vipProgress(2, 10, 100, 270), 100.0 * 2 / 12) << "points below the level's own";
}

TEST(Purchases, AnEffectsAmountIsShownInItsUnit) {
    EXPECT_EQ(effectAmountText(25, 10), "2.5");
    EXPECT_EQ(effectAmountText(240, 1), "240");
    EXPECT_EQ(effectAmountText(60, 10), "6");
    EXPECT_EQ(effectAmountText(7, 0), "7") << "a unit of 0 shows the configured value";
}

}  // namespace
}  // namespace qelt
