// The requests of the two tower events: the Christmas tower and the tower climb. A fight sends its troops; the other
// actions send zeros in their place.
#pragma once

#include "protocol/items.h"
#include "protocol/world.h"

namespace qelt {

enum class XmasAction : Long { Info = 0, Fight = 1, Claim = 9 };
enum class ClimbAction : Long { Info = 0, Advance = 1, Refill = 9, OpenChest = 11, Fight = 12, Rescue = 13 };
enum class ClimbAttack : Long { Normal = 0, Special = 1 };

// The difficulty counts from 0.
struct XmasTower {
    XmasAction action{};
    Long difficulty = 0;
    Long stage = 0;
    Id hid = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.action, m.difficulty, m.stage, m.hid, m.troops); }
};
inline constexpr RequestId<XmasTower> kXmasTower{0x11f};

struct Climb {
    ClimbAction action{};
    ClimbAttack attack{};
    std::array<Long, 3> unused{};
    Id hid = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.action, m.attack, m.unused, m.hid, m.troops); }
};
// The action answered and how it went, the gold left, the item used and how many of it are left, and of a fight its
// outcome, the soldiers sent, wounded and dead, the guard's health before and after, and the spoils.
struct Climbed {
    Long action = 0;
    Long actresult = 0;
    Count gold = 0;
    HeldItem item;
    Long unused = 0;
    Long fightresult = 0;
    Count sent = 0, wounded = 0, dead = 0;
    Count startHp = 0, endHp = 0;
    std::vector<GiftRecord> rewards;
    static auto fields(auto& m) {
        return std::tie(m.action, m.actresult, m.gold, m.item, m.unused, m.fightresult, m.sent, m.wounded, m.dead,
                        m.startHp, m.endHp, m.rewards);
    }
};
inline constexpr RequestId<Climb, Climbed> kClimbAction{0x145};

}  // namespace qelt
