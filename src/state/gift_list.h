// Rewards as the config and the server write them: "7^0^500|1^20101^2" is 500 gold and two of item 20101.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qelt {

// The server may send others.
enum class GiftKind : int {
    Item = 1,
    Stone = 2,  // shown as oil
    Wood = 3,
    Iron = 4,  // shown as steel
    Food = 5,
    Silver = 6,
    Gold = 7,
    Soldier = 8,
    HeroExp = 9,
    UnionContribution = 10,
    VipPoints = 11,
    UnionGift = 12,
    UnionShop = 13,
    UnionFund = 14,
    Crystal = 15,
    Equipment = 16,
    ZombieSpecimen = 17,
    Effect = 18,  // the id is 10000 * effect + amount
    SpecialItem = 22,
};

struct Gift {
    GiftKind kind{};
    int id = 0;
    std::int64_t count = 0;

    friend bool operator==(const Gift&, const Gift&) = default;
};

// Entries that are not three whole numbers are skipped.
std::vector<Gift> giftPack(std::string_view text);

// What a gold pack holds beyond its price: the extra gold, an alliance box, then its gift list ("0" for none).
std::vector<Gift> packContents(std::int64_t gold, int allianceBox, std::string_view gifts);

}  // namespace qelt
