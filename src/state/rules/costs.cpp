/*
 * Turns config rows into amounts of five resources, and lacking amounts into gold. A cost passes
 * through shortfall, which takes off what is held, before goldPrice sums the rest into one price.
 * Healing starts from the full training cost and keeps a share of it. No state is kept between
 * calls, and fractions are rounded up.
 */
#include "state/rules/costs.h"

#include <numeric>

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/rules/gold_price.h"

namespace qelt {
namespace {

constexpr Long kWhole = 1000;

constexpr Count dividedUp(Count amount, Count divisor) {
    return (amount + divisor - 1) / divisor;
}

// In two steps, since a large army's cost times the numerator would overflow.
Count shareOf(Count amount, Long numerator, Long denominator) {
    // With amount = q × denominator + r, the first part is exact and only the share of r is
    // rounded, so the sum equals one rounding up of the whole.
    return amount / denominator * numerator + dividedUp(amount % denominator * numerator, denominator);
}

}  // namespace

Count Resources::operator[](Resource resource) const {
    switch (resource) {
        case Resource::Stone: return stone;
        case Resource::Wood: return wood;
        case Resource::Iron: return iron;
        case Resource::Food: return food;
        case Resource::Silver: return silver;
        default: return 0;
    }
}

Resources buildingCost(const BuildingLevelRow& level) {
    return {level.stone, level.wood, level.iron, level.food, level.silver};
}

Resources researchCost(const TecLevelRow& level) {
    return {level.stone, level.wood, level.iron, level.food, level.silver};
}

Resources soldierCost(const SoldierRow& soldier, Count count) {
    return {soldier.needStone * count, soldier.needWood * count, soldier.needIron * count, soldier.needFood * count,
            soldier.needSilver * count};
}

Resources healingCost(const SoldierRow& soldier, Count count, Long discount, Long secondDiscount) {
    const Long percent = soldier.step == 1 ? 20 : soldier.step == 2 ? 30 : 40;
    // The discounts multiply rather than add, and one above 1000 counts as 1000, so no cost turns
    // negative. A tier 1 stone cost of 150 with a first discount of 100 gives 150 × 20 × 900 ×
    // 1000 ÷ 100,000,000 = 27.
    const Long kept = std::max<Long>(kWhole - discount, 0) * std::max<Long>(kWhole - secondDiscount, 0);
    const auto part = [&](Count cost, Long ofPercent) {
        return shareOf(cost, ofPercent * kept, 100 * kWhole * kWhole);
    };
    const Resources full = soldierCost(soldier, count);
    return {part(full.stone, percent), part(full.wood, percent), part(full.iron, percent), part(full.food, percent),
            part(full.silver, percent / 2)};
}

Resources shortfall(const Resources& need, const Resources& held) {
    const auto lack = [&](Resource resource) { return std::max<Count>(need[resource] - held[resource], 0); };
    return {lack(Resource::Stone), lack(Resource::Wood), lack(Resource::Iron), lack(Resource::Food),
            lack(Resource::Silver)};
}

Count goldPrice(const Resources& missing) {
    // Counted in a fraction of a gold that every rate divides, so that nothing is rounded before the end.
    constexpr Count kParts = std::lcm(std::lcm(std::lcm(stone_lv, wood_lv), std::lcm(iron_lv, food_lv)), silver_lv);
    // If two rates were 4 and 6, a gold would be 12 parts and one missing unit of each 3 + 2 = 5
    // parts: 1 gold together, but 2 if rounded apart.
    const Count parts = missing.stone * (kParts / stone_lv) + missing.wood * (kParts / wood_lv) +
                        missing.iron * (kParts / iron_lv) + missing.food * (kParts / food_lv) +
                        missing.silver * (kParts / silver_lv);
    return dividedUp(parts, kParts);
}

}  // namespace qelt
