#include "state/alliance_research.h"

#include <fmt/format.h>

#include "native/database.h"

namespace qelt {

ResearchLevels ResearchLevels::read(const Database& db) {
    ResearchLevels levels;
    const NetTable rows = db.sql_fetch_rows("select * from cfg_league_tech_levelup");
    for (const auto row : rows) {
        ResearchLevel level{.techid = row["techid"], .level = row["level"], .exp = row["exp"]};
        for (std::size_t i = 0; i < 3; ++i) level.funds[i] = row[fmt::format("fund{}", i + 1)];
        for (std::size_t i = 0; i < 4; ++i) {
            level.effects[i] = row[fmt::format("effect{}", i + 1)];
            level.params[i] = row[fmt::format("params{}", i + 1)];
            level.buffEffects[i] = row[fmt::format("leffect{}", i + 1)];
            level.buffParams[i] = row[fmt::format("lparams{}", i + 1)];
        }
        levels._levels[level.techid][level.level] = level;
    }
    return levels;
}

const ResearchLevel* ResearchLevels::find(Id technology, Long level) const {
    const auto tec = _levels.find(technology);
    if (tec == _levels.end()) return nullptr;
    const auto found = tec->second.find(level);
    return found == tec->second.end() ? nullptr : &found->second;
}

std::optional<Count> ResearchLevels::nextNeed(Id technology, Long level) const {
    const ResearchLevel* next = find(technology, level + 1);
    if (!next) return std::nullopt;
    return next->exp;
}

Long charterDiscount(const Database& db, Long charterLevel) {
    if (charterLevel < 1) return 0;
    const NetTable row = db.sql_fetch_rows("select params4 from cfg_league_tech_levelup where id = ?",
                                           {alliance_tec::kCharter * 100 + charterLevel});
    return row.empty() ? 0 : row.row(1)["params4"];
}

}  // namespace qelt
