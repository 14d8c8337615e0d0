/*
 * Works out what the item screen offers from the item table, the player's level and the held
 * counts. The functions keep no state, and the held counts come in as arguments, so a caller has
 * to ask again once a count changes.
 */
#include "state/rules/prop_shop.h"

#include <algorithm>

namespace qelt {

inline constexpr Count kMostAtOnce = 99;

RowButtons rowButtons(ShopTab tab, int inbag, Count held) {
    const BagUse use = bagUse(inbag);
    if (tab == ShopTab::Shop) return {.buy = true, .use = held > 0 && use != BagUse::None && use != BagUse::Compose};
    if (held <= 0) return {};
    return {.useInBag = use != BagUse::None && use != BagUse::Compose, .compose = use == BagUse::Compose};
}

std::vector<int> listedItems(const ConfigTable<PropRow>& items, ShopTab tab, int category, int lordLevel,
                             const std::function<Count(int)>& held) {
    std::vector<const PropRow*> listed;
    for (const PropRow& item : items) {
        if (item.bag != category || category < 1 || category > kShopCategories) continue;
        if (tab == ShopTab::Shop ? item.shop != 1 : held(item.id) <= 0) continue;
        if (lordLevel < item.showlevel) continue;
        listed.push_back(&item);
    }
    // Stable, so items with an equal `showorder` keep the order of the table.
    std::ranges::stable_sort(listed, {}, &PropRow::showorder);
    std::vector<int> ids;
    for (const PropRow* item : listed) ids.push_back(item->id);
    return ids;
}

Count quantityCeiling(ShopTab mode, Count held) {
    // The lower bound keeps the ceiling at 1 with nothing held: 0 gives 1, 40 gives 40, 250 gives
    // 99.
    return mode == ShopTab::Shop ? kMostAtOnce : std::clamp<Count>(held, 1, kMostAtOnce);
}

}  // namespace qelt
