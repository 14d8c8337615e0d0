#include <gtest/gtest.h>

#include "game/view/activity/activity_hub_layer.h"

namespace qelt::test {
namespace {

// The dots stand 30 apart about the middle; past seven pages, the seven that exist move left with the count.
TEST(ActivityHub, PageDotsStandThirtyApartFromAPlaceThatTheCountGives) {
    const struct {
        int dot, pages;
        float x;
    } cases[] = {{1, 1, 364}, {1, 2, 346}, {2, 2, 376}, {1, 3, 334}, {3, 3, 394}, {1, 4, 316},
                 {4, 4, 406}, {1, 7, 274}, {7, 7, 454}, {1, 8, 256}, {1, 9, 244}, {7, 9, 424}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(pageDotX(c.dot, c.pages), c.x) << c.dot << " of " << c.pages;
}

}  // namespace
}  // namespace qelt::test
