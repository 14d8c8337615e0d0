// The alliance's ranks: their seats, where a promotion or demotion leads, and how long ago a member was last seen.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

inline constexpr Long kLeaderRank = 6, kDeputyRank = 5, kCaptainRank = 4, kEliteRank = 3;
inline constexpr Long kDeputySeats = 2, kCaptainSeats = 4;

// What a rank may do to other members: captains promote and demote, deputies expel, and only the leader hands the
// leadership over. The member list's card offers its buttons, and shows when a member was last online, from the
// captains up; the inner ranking's card only from the deputies up.
inline constexpr Long kReassignRank = kCaptainRank, kExpelRank = kDeputyRank, kHandOverRank = kLeaderRank;
inline constexpr Long kListManagerRank = kCaptainRank, kRankingManagerRank = kDeputyRank;

// The row of `cfg_league_tech_levelup` for the charter's level: an effect and the seats it adds.
struct CharterLevel {
    Long effect = 0;
    Long seats = 0;
};

// `level` of alliance technology 101; `effectValue` is the `value` of the row's effect in `cfgEffect`. Without a row
// for the level, as at level 0, there is no bonus.
constexpr Long captainSeats(Long level, std::optional<CharterLevel> row, Long effectValue) {
    if (level <= 0 || !row) return kCaptainSeats;
    return kCaptainSeats + (effectValue > 0 ? row->seats / effectValue : row->seats);
}

enum class RankMove { Up = 1, Down = 2 };

// A deputy who is demoted becomes an elite member.
constexpr Long rankAfter(RankMove move, Long rank) {
    if (move == RankMove::Up) return rank + 1;
    return rank == kDeputyRank ? kEliteRank : rank - 1;
}

// Last seen within a day, or so many days ago: 1, 3 or 7. Nothing for a member never seen.
struct LastSeen {
    bool within = false;  // "within {0} days" rather than "{0} days ago"
    int days = 0;
};

constexpr std::optional<LastSeen> lastSeen(Seconds last, Seconds now) {
    constexpr Seconds kDay = 86'400;
    if (last == 0) return std::nullopt;
    const Seconds ago = now - last;
    if (ago < kDay) return LastSeen{true, 1};
    if (ago < 3 * kDay) return LastSeen{false, 1};
    if (ago < 7 * kDay) return LastSeen{false, 3};
    return LastSeen{false, 7};
}

}  // namespace qelt
