// The levels of the alliance's research, as `cfg_league_tech_levelup` has them: what each level takes, what its
// buffs cost, and the effects it gives. The technology screen, the shop's discount and the server read them.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/base/clock.h"
#include "native/numbers.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {

class Database;

namespace alliance_tec {
inline constexpr Id kCharter = 101;  // its level is the alliance's, and caps the others
inline constexpr std::array<Seconds, 3> kBuffSeconds{10'800, 28'800, 86'400};
}  // namespace alliance_tec

struct ResearchLevel {
    Id techid = 0;
    Long level = 0;
    Count exp = 0;                 // to rise to this level from the one below
    std::array<Count, 3> funds{};  // of a buff of each of `kBuffSeconds`
    std::array<Id, 4> effects{};   // lasting, while at this level; 0 for none
    std::array<Long, 4> params{};
    std::array<Id, 4> buffEffects{};  // while a buff runs
    std::array<Long, 4> buffParams{};
};

// By technology, then by level.
class ResearchLevels {
public:
    static ResearchLevels read(const Database& db);

    const ResearchLevel* find(Id technology, Long level) const;
    // What the next level takes; none at the last level.
    std::optional<Count> nextNeed(Id technology, Long level) const;
    bool empty() const { return _levels.empty(); }

private:
    std::map<Id, std::map<Long, ResearchLevel>> _levels;
};

// The shop's discount at the charter's level, in thousandths; 0 below level 1 or without a row.
Long charterDiscount(const Database& db, Long charterLevel);
// The effect that adds the captains' seats at the charter's level, and how many; none below level 1 or without a
// row.
std::optional<CharterLevel> findCharterSeats(const Database& db, Long charterLevel);

}  // namespace qelt
