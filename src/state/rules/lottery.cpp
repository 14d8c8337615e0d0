/*
 * Computes the wheel's stop, pace and lights and the slot machine's pictures from plain numbers,
 * keeping no state between calls.
 */
#include "state/rules/lottery.h"

#include <algorithm>
#include <array>

namespace qelt {

int stopSlot(const std::vector<Id>& slotItems, Id won, int chance) {
    for (std::size_t slot = 0; slot < slotItems.size() && slot < std::size_t(kWheelSlots); ++slot) {
        if (slotItems[slot] == won) return int(slot) + 1;
    }
    return 3 + 4 * std::clamp(chance, 0, 3);
}

int framesPerStep(int left, int total) {
    if (left <= 0) return 0;
    const int gone = total - left;  // steps taken so far
    int pace = 1;
    if (gone <= 1) {
        pace = 8;
    } else if (gone <= 7) {
        pace = 9 - gone;
    }
    // The slower of the two paces wins, so a short spin still brakes: 7 steps to go wait 2 frames,
    // the last one 14.
    if (left <= 7) pace = std::max(pace, 17 - 2 * left);
    return pace - (pace > 1 ? 1 : 0);
}

bool isInTrail(int light, int left) {
    int head = left % kWheelLights;
    if (head == 0) head = kWheelLights;
    for (int behind = 1; behind <= 4; ++behind) {
        // Wraps round the ring from 1 to 28: with the head at 2, lights 1, 28, 27 and 26 are lit.
        const int lit = (head - behind - 1 + kWheelLights) % kWheelLights + 1;
        if (lit == light) return true;
    }
    return false;
}

ReelSymbols reelSymbols(Id crystal, Count getnum) {
    const int kind = int(crystal % 100);
    return {.colour = int(crystal / 100), .kind = kind == 0 ? 9 : kind, .count = int(getnum)};
}

int luckDial(Long luck) {
    if (luck <= 0 || luck >= 19) return 1;
    // Two points of luck share a picture, so 17 and 18 both show 9.
    return int((luck + 1) / 2);
}

std::vector<Id> crystalsWon(const std::vector<std::pair<Id, Count>>& rows, std::size_t most) {
    std::vector<Id> crystals;
    for (const auto& [id, count] : rows) {
        for (Count i = 0; i < count && crystals.size() < most; ++i) crystals.push_back(id);
    }
    return crystals;
}

}  // namespace qelt
