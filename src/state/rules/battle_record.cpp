/*
 * Works out the win rate in whole tenths of a percent, so integer division does the cutting: 2
 * wins in 3 battles give 666, shown as "66.6".
 */
#include "state/rules/battle_record.h"

#include <fmt/format.h>

namespace qelt {

std::string winRate(Count won, Count lost) {
    const Count battles = won + lost;
    if (battles <= 0 || won <= 0) return "0";
    const Count tenths = won * 1000 / battles;
    return tenths % 10 == 0 ? fmt::format("{}", tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace qelt
