// The numbers that client and server agree on for queues and resources.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/config/ids.h"

namespace qelt {

// A plain enum, because tables and messages hold it as a long: `row["type"] == queue::Research`.
namespace queue {
enum QueueType : int {
    Build = 1,
    Research = 2,
    Training = 3,
    Wall = 4,
    GemTrade = 5,
    HeroTask = 6,
    UnionTask = 7,
    Forge = 8,
    Heal = 9,
    Drill = 10,
    Siege = 11,
    Vip = 12,  // the VIP period itself
    SecondBuild = 13,
    Pve = 15,
};
}
using queue::QueueType;

inline constexpr int kQueueTableId = 1001;  // of `mylists`

// Numbered as gift kinds. Screens show stone as oil and iron as steel.
enum class Resource { Stone = 2, Wood, Iron, Food, Silver, Gold };

// What a city stores, in the order that messages carry them.
inline constexpr std::array kCityResources{Resource::Stone, Resource::Wood, Resource::Iron, Resource::Food,
                                           Resource::Silver};

// Its column in `mycity`, or for gold in `myinfo`.
constexpr std::string_view columnOf(Resource resource) {
    constexpr std::array<std::string_view, 6> kColumns{"stone", "wood", "iron", "food", "silver", "gold"};
    return kColumns[int(resource) - int(Resource::Stone)];
}

constexpr std::optional<Resource> resourceMadeBy(long bid) {
    if (bid < building::OilWell || bid > building::Residence) return std::nullopt;
    return kCityResources[bid - building::OilWell];
}

}  // namespace qelt
