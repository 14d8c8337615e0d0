// Making an item from others, by a recipe of cfg_propsynthesis.
#include "protocol/events.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"

namespace qelt::server {
namespace {

// Trades up to four materials for one product: finds the recipe, checks all materials, takes them,
// gives the product and answers with the new counts. Recipes from 201 on give it through grant,
// the others add it directly.
constexpr int kFirstFestivalRecipe = 201;
constexpr Long kFestivalDrop = 22;  // the source by which the item screen shows what an exchange gave

void combine(Request& r, const ItemExchange& a) {
    const SynthesisRow* recipe = r.server.config.cfgPropsynthersis.find(a.recipe);
    require(recipe);
    const std::pair<Id, Count> materials[]{{recipe->Material1, recipe->Material1_num},
                                           {recipe->Material2, recipe->Material2_num},
                                           {recipe->Material3, recipe->Material3_num},
                                           {recipe->Material4, recipe->Material4_num}};
    Player& player = r.player;
    // All four are checked before the first is taken, so a refused exchange costs nothing.
    for (const auto& [item, count] : materials) require(player.itemCount(item) >= count, code::kNoItem);

    ItemExchanged made{recipe->id};
    for (std::size_t n = 0; n < std::size(materials); ++n) {
        const auto& [item, count] = materials[n];
        if (item > 0) player.addItem(item, -count);
        // Shifted by one because place 0 is the product's. An unused material still fills its
        // place.
        made.items.at(n + 1) = {int(item), player.itemCount(item)};
    }
    if (recipe->id >= kFirstFestivalRecipe) {
        player.grant({{GiftKind::Item, recipe->target_id, recipe->target_num}}, kFestivalDrop);
    } else {
        player.addItem(recipe->target_id, recipe->target_num);
    }
    // Read after the product was given, so the count includes it.
    made.items[0] = {int(recipe->target_id), player.itemCount(recipe->target_id)};
    r.ok(made);
}

}  // namespace

void synthesis(Server& server) {
    server.on(kItemExchange, combine);
}

}  // namespace qelt::server
