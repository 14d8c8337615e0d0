#include "game/view/war/war_troops.h"

#include <cstddef>

namespace qelt {

Count soldiersOf(const WarMember& member) {
    constexpr std::size_t kShown = 22;
    Count total = 0;
    for (std::size_t i = 0; i < kShown; ++i) total += member.soldiers[i];
    return total;
}

}  // namespace qelt
