// The club's chances: the holiday window, the prize wheel's spin, and what the slot machine shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

inline constexpr int kWheelSlots = 16;
inline constexpr int kWheelLights = 28;

// Open strictly between its ends, and closed while either is 0.
constexpr bool isHolidayWindowOpen(Seconds start, Seconds end, Seconds now) {
    return start != 0 && end != 0 && start < now && now < end;
}

// The slot on which a spin stops: the first that holds the item, or else one of 3, 7, 11 and 15 by `chance` (0 to
// 3).
int stopSlot(const std::vector<Id>& slotItems, Id won, int chance);
// From the slot where the pointer rests (0 before the first spin), on to slot 16, three full turns and the stop.
constexpr int spinSteps(int stop, int resting) {
    return stop + 48 + (kWheelSlots - resting);
}
// How many frames the pointer waits on the step it takes with `left` steps to go, out of `total`: slowly away,
// one a frame in the middle, and slowly over the last seven. 0 at the end, which stops on that frame.
int framesPerStep(int left, int total);
// The pointer's slot after a step from `slot`.
constexpr int nextSlot(int slot) {
    return slot % kWheelSlots + 1;
}
// The number of the pictures of light `light` (1 to 28).
constexpr int lightPicture(int light) {
    return (light + 6) % 14 + 1;
}
// Whether a light is lit in the trail of four that runs before the pointer, with `left` steps to go.
bool isInTrail(int light, int left);

// The slot machine's reels: colour, kind and count of a crystal id (colour × 100 + kind).
struct ReelSymbols {
    int colour = 0, kind = 0, count = 0;
};
ReelSymbols reelSymbols(Id crystal, Count getnum);
// The luck dial's picture: 1 at 0 and from 19 on.
int luckDial(Long luck);
// Each crystal won, once for each of its count, at most `most` in all.
std::vector<Id> crystalsWon(const std::vector<std::pair<Id, Count>>& rows, std::size_t most);

}  // namespace qelt
