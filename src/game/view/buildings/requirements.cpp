/*
 * Reads a level's config row and the player's holdings into plain lists of needs and rewards,
 * which carry no widgets. Slots that the config leaves at zero are dropped, so the lists hold just
 * what applies. Conversions between row kinds, resources and gift kinds rest on the three
 * enumerations numbering the five resources in the same order.
 */
#include "game/view/buildings/requirements.h"

#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

// One offset serves all five resources, so the order of RowKind's first five and that of Resource
// must stay in step.
constexpr int kKindToResource = int(Resource::Stone) - int(RowKind::Stone);

// Holding exactly the amount needed is enough.
Requirement judged(RowKind kind, int id, Count need, Count held) {
    return {.kind = kind, .id = id, .need = need, .held = held, .met = held >= need};
}

// That of the first building which is high enough, or else the highest.
Count heldLevel(int bid, int needed) {
    // With level 5 needed and buildings at 3, 7 and 9 in table order, this gives 7, the first that
    // suffices, and not the highest.
    for (const auto built : dd.mybuilds) {
        if (built["bid"] == bid && built["level"] >= needed) return built["level"];
    }
    return getBuildLevel(bid);
}

}  // namespace

std::optional<Resource> resourceOf(RowKind kind) {
    if (kind > RowKind::Silver) return std::nullopt;
    return Resource(int(kind) + kKindToResource);
}

// The inverse of resourceOf without its range check, so the resource must be one of the five.
RowKind rowKindOf(Resource resource) {
    return RowKind(int(resource) - kKindToResource);
}

std::vector<Requirement> requirementsOf(const BuildingLevelRow& level) {
    std::vector<Requirement> all;
    for (const auto& [bid, needed] : {std::pair{level.bid1, level.level1}, {level.bid2, level.level2}}) {
        if (bid > 0) all.push_back(judged(RowKind::Building, bid, needed, heldLevel(bid, needed)));
    }
    // The research row exists only while unmet, so its verdict is written as false outright
    // instead of being judged by comparing levels.
    if (!hasRequiredResearch(dd, level, dd.myTec)) {
        all.push_back({RowKind::Tec, level.tec, level.teclevel, getTecLevel(level.tec), false});
    }
    const std::pair<Resource, Count> costs[]{{Resource::Iron, level.iron},
                                             {Resource::Stone, level.stone},
                                             {Resource::Food, level.food},
                                             {Resource::Wood, level.wood},
                                             {Resource::Silver, level.silver}};
    for (const auto& [resource, amount] : costs) {
        if (amount > 0) all.push_back(judged(rowKindOf(resource), 0, amount, getResource(resource)));
    }
    if (level.tid > 0) all.push_back(judged(RowKind::Item, level.tid, level.tcount, getToolsCount(level.tid)));
    return all;
}

std::vector<LevelReward> rewardsOf(const BuildingLevelRow& level) {
    std::vector<LevelReward> all;
    if (level.exp > 0) all.push_back({RowKind::Exp, 0, level.exp});
    if (level.power > 0) all.push_back({RowKind::Power, 0, level.power});
    for (const Gift& gift : giftPack(level.rews)) {
        if (gift.kind == GiftKind::Item) all.push_back({RowKind::Item, gift.id, gift.count});
        // Gifts of other kinds are left out of the list. The range check also guards the cast to
        // Resource on the next line.
        if (gift.kind >= GiftKind::Stone && gift.kind <= GiftKind::Silver) {
            all.push_back({rowKindOf(Resource(gift.kind)), 0, gift.count});
        }
    }
    return all;
}

std::string getBuildTips(const BuildingLevelRow& level) {
    std::string lines;
    for (const auto& [id, amount] : level.bonuses()) {
        if (id <= 0) continue;
        const EffectRow& effect = dd.cfgEffect[id];
        if (!lines.empty()) lines += '\n';
        // A whole amount is grouped, "March size: 18,000"; a fraction of a percent stays as it is.
        const Long per = std::max<Long>(effect.value, 1);
        // With an effect value of 100, an amount of 300 prints as 3 and 250 as 2.5. The lower
        // bound of 1 above keeps a zero value from dividing.
        if (amount % per == 0) {
            lines += langString(effect.tips1, getFormatMoney(amount / per));
        } else {
            lines += langString(effect.tips1, double(amount) / double(per));
        }
    }
    return lines;
}

}  // namespace qelt
