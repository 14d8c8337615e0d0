// What a building level asks for and gives, as the rows of the upgrade screen, judged against what the player has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/numbers.h"
#include "state/config/city_rows.h"
#include "state/enums.h"

namespace qelt {

// The first five are also the showtypes of those resources' packs.
enum class RowKind {
    Stone = 1,
    Wood = 2,
    Iron = 3,
    Food = 4,
    Silver = 5,
    Building = 6,
    Exp = 9,
    Power = 10,
    Item = 101,
    Tec = 102,
};

struct Requirement {
    RowKind kind{};
    int id = 0;  // of the building, item or technology
    Count need = 0;
    Count held = 0;
    bool met = true;

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

struct LevelReward {
    RowKind kind{};
    int id = 0;
    Count count = 0;

    friend bool operator==(const LevelReward&, const LevelReward&) = default;
};

std::optional<Resource> resourceOf(RowKind kind);
RowKind rowKindOf(Resource resource);

// Buildings, the technology while it is unmet, resources, the item.
std::vector<Requirement> requirementsOf(const BuildingLevelRow& level);
std::vector<LevelReward> rewardsOf(const BuildingLevelRow& level);

// The level's effects, one a line.
std::string getBuildTips(const BuildingLevelRow& level);

}  // namespace qelt
