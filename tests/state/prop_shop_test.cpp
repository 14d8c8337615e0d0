/*
 * Tests which items a shop tab lists, which buttons a row offers and how high its quantity may go.
 * All three depend on the tab: the shop goes by what is on sale, the bag by what is held. The
 * holding reaches listedItems as a function, so a plain map can stand in for the player's items.
 */
#include "state/rules/prop_shop.h"

#include <gmock/gmock.h>

#include <map>

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PropShop, TheTabsListBySaleOrHoldingFromTheirLevelInOrder) {
    ConfigTable<PropRow> items("cfg_props");
    const auto add = [&](PropRow row) { items.edit(row.id) = row; };
    add({.id = 1, .bag = 1, .showorder = 3, .shop = 1});
    add({.id = 2, .bag = 1, .showorder = 1, .shop = 1});
    add({.id = 3, .bag = 1, .showorder = 2});                              // held, not on sale
    add({.id = 4, .bag = 1, .showorder = 0, .showlevel = 20, .shop = 1});  // held, above the lord
    add({.id = 5, .bag = 0, .shop = 1});                                   // in no category
    add({.id = 6, .bag = 2, .shop = 1});
    const std::map<int, Count> held{{1, 2}, {3, 1}, {4, 5}, {5, 9}};
    const auto count = [&](int item) { return held.contains(item) ? held.at(item) : 0; };

    // Items 1 and 2 are on sale in category 1, and showorder puts 2 (order 1) ahead of 1 (order
    // 3). Item 4 would lead with order 0 but needs level 20; at exactly 20 it appears.
    EXPECT_THAT(listedItems(items, ShopTab::Shop, 1, 10, count), ElementsAre(2, 1));
    EXPECT_THAT(listedItems(items, ShopTab::Bag, 1, 10, count), ElementsAre(3, 1));
    EXPECT_THAT(listedItems(items, ShopTab::Shop, 1, 20, count), ElementsAre(4, 2, 1));
    EXPECT_THAT(listedItems(items, ShopTab::Shop, 2, 10, count), ElementsAre(6));
    EXPECT_THAT(listedItems(items, ShopTab::Bag, 2, 10, count), IsEmpty());
    // Category 0 lists nothing, even though item 5 carries bag 0 and is on sale.
    EXPECT_THAT(listedItems(items, ShopTab::Shop, 0, 10, count), IsEmpty());
}

TEST(PropShop, ARowsButtonsFollowTheTabTheHoldingAndTheUse) {
    struct Case {
        ShopTab tab;
        int inbag;
        Count held;
        RowButtons buttons;
    };
    // An inbag of 1 or 3 allows use once something is held, 2 allows only composing, and that just
    // in the bag, and 0 allows neither.
    const Case cases[]{
        {ShopTab::Shop, 1, 0, {.buy = true}},
        {ShopTab::Shop, 1, 3, {.buy = true, .use = true}},
        {ShopTab::Shop, 3, 1, {.buy = true, .use = true}},
        {ShopTab::Shop, 2, 4, {.buy = true}},
        {ShopTab::Shop, 0, 4, {.buy = true}},
        {ShopTab::Bag, 1, 2, {.useInBag = true}},
        {ShopTab::Bag, 3, 2, {.useInBag = true}},
        {ShopTab::Bag, 2, 2, {.compose = true}},
        {ShopTab::Bag, 0, 2, {}},
        {ShopTab::Bag, 1, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowButtons(c.tab, c.inbag, c.held), c.buttons) << int(c.tab) << " " << c.inbag << " " << c.held;
    }
}

TEST(PropShop, TheQuantityStopsAt99AndWhenUsingAtTheCountHeld) {
    // Buying ignores the holding, so holding 0 still allows 99.
    EXPECT_EQ(quantityCeiling(ShopTab::Shop, 0), 99);
    EXPECT_EQ(quantityCeiling(ShopTab::Bag, 150), 99);
    EXPECT_EQ(quantityCeiling(ShopTab::Bag, 3), 3);
}

}  // namespace
}  // namespace qelt
