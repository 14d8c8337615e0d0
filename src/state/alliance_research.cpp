/*
 * Serves the alliance's technology levels in two ways. `read` copies the whole table into a map
 * once, and `find` and `nextNeed` then answer from that copy without touching the database. The
 * two charter functions skip the map and fetch a single row by its id at each call, so they also
 * work where no `ResearchLevels` has been loaded.
 */
#include "state/alliance_research.h"

#include "native/database.h"

namespace qelt {

ResearchLevels ResearchLevels::read(const Database& db) {
    ResearchLevels levels;
    const NetTable rows = db.sql_fetch_rows("select * from cfg_league_tech_levelup");
    for (const auto row : rows) {
        ResearchLevel level{.techid = row["techid"], .level = row["level"], .exp = row["exp"]};
        constexpr std::array kFunds{"fund1", "fund2", "fund3"};
        constexpr std::array kEffects{"effect1", "effect2", "effect3", "effect4"};
        constexpr std::array kParams{"params1", "params2", "params3", "params4"};
        constexpr std::array kBuffEffects{"leffect1", "leffect2", "leffect3", "leffect4"};
        constexpr std::array kBuffParams{"lparams1", "lparams2", "lparams3", "lparams4"};
        for (std::size_t i = 0; i < kFunds.size(); ++i) level.funds[i] = row[kFunds[i]];
        for (std::size_t i = 0; i < kEffects.size(); ++i) {
            level.effects[i] = row[kEffects[i]];
            level.params[i] = row[kParams[i]];
            level.buffEffects[i] = row[kBuffEffects[i]];
            level.buffParams[i] = row[kBuffParams[i]];
        }
        // A second row for the same technology and level replaces the first.
        levels._levels[level.techid][level.level] = level;
    }
    return levels;
}

// The pointer leads into this object's map, so it must not outlive the object.
const ResearchLevel* ResearchLevels::find(Id technology, Long level) const {
    const auto tec = _levels.find(technology);
    if (tec == _levels.end()) return nullptr;
    const auto found = tec->second.find(level);
    return found == tec->second.end() ? nullptr : &found->second;
}

// The need stands in the row of the level to be reached: at level 3 it is the `exp` of row 4.
std::optional<Count> ResearchLevels::nextNeed(Id technology, Long level) const {
    const ResearchLevel* next = find(technology, level + 1);
    if (!next) return std::nullopt;
    return next->exp;
}

Long charterDiscount(const Database& db, Long charterLevel) {
    if (charterLevel < 1) return 0;
    // Row ids are technology * 100 + level, so charter level 5 is row 10105.
    const NetTable row = db.sql_fetch_rows("select params4 from cfg_league_tech_levelup where id = ?",
                                           {alliance_tec::kCharter * 100 + charterLevel});
    return row.empty() ? 0 : row.row(1)["params4"];
}

std::optional<CharterLevel> findCharterSeats(const Database& db, Long charterLevel) {
    if (charterLevel < 1) return std::nullopt;
    const NetTable row = db.sql_fetch_rows("select effect3, params3 from cfg_league_tech_levelup where id = ?",
                                           {alliance_tec::kCharter * 100 + charterLevel});
    if (row.empty()) return std::nullopt;
    return CharterLevel{row.row(1)["effect3"], row.row(1)["params3"]};
}

}  // namespace qelt
