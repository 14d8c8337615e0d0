// The rules of the zombie field and its fights: where a zombie stands, how a hero's fight health comes back, the
// locks on fighting and giving up, and how the popup's bars move. The stand-in server uses the same ones.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

class Random;

namespace zombie_field {

inline constexpr int kMapWidth = 1000, kMapHeight = 2000;
inline constexpr int kMostZombies = 30;
inline constexpr Seconds kGiveUpLock = 86400;
inline constexpr Seconds kFightLock = 7200;  // the cool-down from which fighting waits
inline constexpr Seconds kHealthPeriod = 300;
inline constexpr int kTooWeak = 133;  // the server's answer for a hero who cannot fight

// Kinds 1 to 4 walk, and stand on the second half of the positions; the others on the first half.
constexpr bool walks(Long kind) {
    return kind >= 1 && kind <= 4;
}

// Positions by id from 1; `taken[0]` is unused.
struct Positions {
    std::vector<bool> taken;
    int count() const { return int(taken.size()) - 1; }
    bool isFree(int id) const { return id >= 1 && id <= count() && !taken[std::size_t(id)]; }
};

// The position for a zombie, or 0 when none is free. Marks nothing. In the tutorial's fights, zombies 6, 7 and 8 stand
// on fixed spots, which no other zombie takes.
int choosePosition(const Positions& positions, Long kind, Id zombie, bool tutorialFight, Random& random);

// Of the eight compass quarters, the four that a walk heads for: 1 up-left, 2 up-right, 3 down-right, 4 down-left,
// with y pointing up.
inline int getDir(float fromX, float fromY, float toX, float toY) {
    if (toX <= fromX && toY <= fromY) return 1;
    if (toX >= fromX && toY <= fromY) return 2;
    if (toX >= fromX && toY >= fromY) return 3;
    return 4;
}

struct Health {
    Count most = 0;  // PVEHpMax
    Count now = 0;   // PVEHpNow, at `since`
    Seconds since = 0;
};

// 1 % of the most every 300 s, fractions of a period counting, rounded up and capped.
constexpr Count healthAt(const Health& h, Seconds time) {
    const Seconds elapsed = time > h.since ? time - h.since : 0;
    const Long grown = elapsed * h.most;
    const Long periods = 100 * kHealthPeriod;
    const Count health = h.now + (grown + periods - 1) / periods;
    return health < h.most ? health : h.most;
}

// Rounded up; 0 of nothing.
constexpr int percentOf(Long part, Long whole) {
    if (whole <= 0 || part <= 0) return 0;
    const Long percent = (100 * part + whole - 1) / whole;
    return int(percent < 100 ? percent : 100);
}

constexpr bool fightLocked(Seconds coolDownEnd, Seconds time) {
    return coolDownEnd - time >= kFightLock;
}

// The time left of the give-up lock that runs for a day from the zombie's time; nothing when free.
constexpr std::optional<Seconds> giveUpLockLeft(Seconds since, Seconds time) {
    const Seconds elapsed = time - since;
    if (elapsed > 0 && elapsed < kGiveUpLock) return kGiveUpLock - elapsed;
    return std::nullopt;
}

// A health bar that falls by a twentieth of the turn's loss each frame, and stops on the turn's end value.
struct FallingBar {
    Long value = 0;
    Long end = 0;
    double step = 0;

    static FallingBar ofTurn(Long start, Long end) { return {start, end, double(start - end) / 20}; }
    bool stopped() const { return value <= end; }
    // One frame; true while it goes on falling.
    bool fall();
};

// The experience bar of the win panel: three points a step, wrapping into the next level at `need`.
struct ExpBar {
    Long value = 0;
    Long left = 0;
    Long need = 0;

    static ExpBar of(Long expAfter, Long gained, Long need) { return {expAfter - gained, gained, need}; }
    bool done() const { return left <= 0; }
    void step();
    Long shown() const { return value < 0 ? 0 : value; }
};

}  // namespace zombie_field
}  // namespace qelt
