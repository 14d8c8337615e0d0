// The kinds of timed job. `dd.mylists` holds at most one row of each.
#pragma once

namespace qelt {

enum class QueueType : int {
    Build = 1,
    Research = 2,
    Barracks = 3,
    Wall = 4,
    GemTrade = 5,
    HeroTask = 6,
    UnionTask = 7,
    Forge = 8,
    Heal = 9,
    Training = 10,
    Siege = 11,
    Vip = 12,
    SecondBuild = 13,
    Pve = 15,
};

constexpr bool isConstruction(QueueType type) {
    return type == QueueType::Build || type == QueueType::SecondBuild;
}

}  // namespace qelt
