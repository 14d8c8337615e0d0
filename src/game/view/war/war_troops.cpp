/*
 * Reads a member's flat `soldiers` array, six steps for each line in the order of `kLines`, as one
 * total or as a list of the kinds sent.
 */
#include "game/view/war/war_troops.h"

#include <cstddef>

#include <fmt/format.h>

#include "state/dd.h"
#include "state/icons.h"

namespace qelt {
namespace {

constexpr int kSteps = 6;
constexpr char kLines[] = {'b', 'q', 'g', 'w'};

}  // namespace

Count soldiersOf(const WarMember& member) {
    constexpr std::size_t kShown = 22;
    Count total = 0;
    for (std::size_t i = 0; i < kShown; ++i) total += member.soldiers[i];
    return total;
}

std::vector<SentSoldiers> sentSoldiers(const WarMember& member, bool strongestFirst) {
    std::vector<SentSoldiers> sent;
    for (int i = 0; i < kSteps; ++i) {
        const int step = strongestFirst ? kSteps - i : i + 1;
        for (std::size_t line = 0; line < std::size(kLines); ++line) {
            if (kLines[line] == 'w' && step > 4) continue;
            // Step 3 of 'q' is at 1 * 6 + 2 = 8; step 4 of 'w' is at 21, the last place that
            // `soldiersOf` adds up.
            const Count count = member.soldiers[line * kSteps + std::size_t(step - 1)];
            if (count <= 0) continue;
            const auto soldier = dd.cfgSoldierIndex2.find(fmt::format("{}{}", kLines[line], step));
            // A kind without a config entry is still listed, with an empty picture.
            sent.push_back({soldier == dd.cfgSoldierIndex2.end() ? "" : getArmyIcon(soldier->second), step, count});
        }
    }
    return sent;
}

}  // namespace qelt
