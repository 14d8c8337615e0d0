// What jobs cost in resources, and what gold asks for the part of a cost that the player lacks.
#pragma once

#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

struct BuildingLevelRow;
struct SoldierRow;
struct TecLevelRow;

// An amount of each of `kCityResources`.
struct Resources {
    Count stone = 0, wood = 0, iron = 0, food = 0, silver = 0;

    Count operator[](Resource resource) const;  // 0 for gold

    friend bool operator==(const Resources&, const Resources&) = default;
};

// The effects that lower the cost of healing, in thousandths.
inline constexpr int kHealingDiscountEffect = 414;
inline constexpr int kSecondHealingDiscountEffect = 416;

Resources buildingCost(const BuildingLevelRow& level);  // without its item
Resources researchCost(const TecLevelRow& level);
Resources soldierCost(const SoldierRow& soldier, Count count);  // also of defences and siege vehicles
// A share of the training cost that grows with the tier, each resource rounded up.
Resources healingCost(const SoldierRow& soldier, Count count, Long discount = 0, Long secondDiscount = 0);

// What `held` lacks of `need`; never negative.
Resources shortfall(const Resources& need, const Resources& held);
// The gold that buys these, rounded up once for all of them.
Count goldPrice(const Resources& missing);

}  // namespace qelt
