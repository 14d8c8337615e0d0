// What the item screen lists, in which order, and what a row's buttons do.
#pragma once

#include <functional>
#include <vector>

#include "native/numbers.h"
#include "state/config/item_rows.h"
#include "state/config/table.h"

namespace qelt {

enum class ShopTab { Shop = 1, Bag = 2 };
inline constexpr int kShopCategories = 5;

// How an item is used from the screen: its `inbag`.
enum class BagUse { None = 0, Compose = 2, Exchange = 3, Dialog };

constexpr BagUse bagUse(int inbag) {
    switch (inbag) {
        case 0: return BagUse::None;
        case 2: return BagUse::Compose;
        case 3: return BagUse::Exchange;
        default: return BagUse::Dialog;
    }
}

// The buttons of a row.
struct RowButtons {
    bool buy = false;
    bool use = false;  // in the shop tab
    bool useInBag = false;
    bool compose = false;

    friend bool operator==(const RowButtons&, const RowButtons&) = default;
};

RowButtons rowButtons(ShopTab tab, int inbag, Count held);

// The items of a category (1 to 5): on sale in the shop, held in the bag, and in both from the item's `showlevel`
// on; by `showorder`.
std::vector<int> listedItems(const ConfigTable<PropRow>& items, ShopTab tab, int category, int lordLevel,
                             const std::function<Count(int item)>& held);

// The quantity dialog stops there: at 99, and when using at the count held.
Count quantityCeiling(ShopTab mode, Count held);

}  // namespace qelt
