// The action fields of the requests that start, change and end the city's jobs.
#pragma once

namespace qelt {

// "Now" pays with gold and takes no queue; "BuyAnd" first buys the missing resources with gold.
enum class BuildingActionCode {
    Build = 11,
    BuildNow = 12,
    BuyAndBuild = 13,
    Upgrade = 21,
    UpgradeNow = 22,
    BuyAndUpgrade = 23,
    Demolish = 91,
    DemolishNow = 92,  // with `kDemolitionItem`, which is bought when none is held
};

constexpr bool isNewBuilding(BuildingActionCode action) {
    using enum BuildingActionCode;
    return action == Build || action == BuildNow || action == BuyAndBuild;
}

constexpr bool takesQueue(BuildingActionCode action) {
    using enum BuildingActionCode;
    return action != BuildNow && action != UpgradeNow && action != DemolishNow;
}

// "Learn" is for a technology at level 0.
enum class ResearchAction { Learn = 11, LearnNow = 12, BuyAndLearn = 13, Raise = 21, RaiseNow = 22, BuyAndRaise = 23 };

// For soldiers, wall defences and the wounded alike.
enum class TroopAction { Start = 11, Now = 12, BuyAndStart = 13, Dismiss = 91 };

enum class QueueActionCode {
    Free = 0,
    UseItem = 1,
    BuyItem = 2,  // and use it
    Collect = 7,
    Gold = 8,
    Cancel = 9,  // refunds nothing
};

// `param2` of a construction's queue row.
enum class Construction { Raise = 1, Demolition = 2 };

enum class Protection { Newcomer = 101, Shield = 102 };
inline constexpr int kProtectedState = 1;     // of `myinfo`: the newcomer's protection
inline constexpr int kProtectionBoost = 531;  // of `myplus`: a shield

enum class HeroStatus { Idle = 0, Marching = 1, Captured = 2, Dead = 9 };

}  // namespace qelt
