#include <gtest/gtest.h>

#include "game/view/task/gold_activity_layer.h"

namespace qelt {
namespace {

constexpr int kClaimed = 2;

TEST(GoldBanner, OpensOnTheFirstFeaturedTaskNotYetClaimed) {
    EXPECT_EQ(bannerOpening({}), 0);
    EXPECT_EQ(bannerOpening({{701, 0}, {702, 0}, {704, 0}}), 0);
    EXPECT_EQ(bannerOpening({{701, kClaimed}, {702, 1}, {704, 0}}), 1);
    EXPECT_EQ(bannerOpening({{701, kClaimed}, {702, kClaimed}, {704, 0}}), 2);
    EXPECT_EQ(bannerOpening({{701, kClaimed}, {702, kClaimed}, {704, kClaimed}}), 0);
    // Each step goes on from what the rows before it left, so the table's order counts.
    EXPECT_EQ(bannerOpening({{702, kClaimed}, {701, kClaimed}, {704, 0}}), 1);
    EXPECT_EQ(bannerOpening({{701, 0}, {702, kClaimed}, {704, kClaimed}}), 0);
}

}  // namespace
}  // namespace qelt
