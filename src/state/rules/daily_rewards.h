// The daily goals' star chests, the gold chest and the online packs: what each shows, from the server's numbers.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"

namespace qelt {

inline constexpr Seconds kServerDay = 86400;

// Star chest k (1 to 3) opens at 5 k stars, after the ones before it.
constexpr bool isBoxCanbe(int k, int stars, int claimed) {
    return stars >= 5 * k && k == claimed + 1;
}

// The goal stage's bar, which never passes 100 and stands empty for a goal of 0.
constexpr int goalPercent(long long progress, long long goal) {
    if (goal <= 0) return 0;
    return int(std::clamp((progress * 100 + goal - 1) / goal, 0LL, 100LL));
}

enum class GoldChest { None, Claimed, Locked, Open, Expired };

// `time` is 0, 1 once claimed, or when the chest runs out. It opens at the midnight a day before that, the moment
// included.
constexpr GoldChest goldChestState(Seconds time, Seconds now) {
    if (time == 0) return GoldChest::None;
    if (time == 1) return GoldChest::Claimed;
    const Seconds left = time - now;
    if (left > kServerDay) return GoldChest::Locked;
    return left > 0 ? GoldChest::Open : GoldChest::Expired;
}

// The step, 5, 10 or 15, that the chest's picture and page stand for: a locked chest the one after its own.
constexpr int goldChestStep(GoldChest state, int step) {
    if (state == GoldChest::Locked) return step == 10 || step == 15 ? 15 : 10;
    if (state == GoldChest::Open) return step == 10 || step == 15 ? step : 5;
    if (state == GoldChest::Expired) return 15;
    return 5;
}

// 0 to 2, for the steps 5, 10 and 15.
constexpr int goldChestPage(GoldChest state, int step) {
    return goldChestStep(state, step) / 5 - 1;
}

// 1 to 3: the pictures box041 to box043. An expired chest shows the first, or the second once a push has come.
constexpr int goldChestPicture(GoldChest state, int step, bool pushed = false) {
    if (state == GoldChest::Expired) return pushed ? 2 : 1;
    if (state == GoldChest::None || state == GoldChest::Claimed) return 1;
    return goldChestPage(state, step) + 1;
}

enum class PackState { Claimed, Counting, Claimable, Waiting };

// Pack `pack` of the day, while `current` is the one running (0 once all are claimed).
constexpr PackState packState(int pack, int current, Seconds left) {
    if (current == 0 || pack < current) return PackState::Claimed;
    if (pack > current) return PackState::Waiting;
    return left > 0 ? PackState::Counting : PackState::Claimable;
}

}  // namespace qelt
