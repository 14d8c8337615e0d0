// What the stress rounds share: dice thrown from the seed, and the checks that the game still plays.
#pragma once

#include <random>

#include "tools/driver/journey.h"

namespace qelt::drive {

class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    int below(std::size_t limit) { return int(_engine() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(std::size(choices))];
    }
    std::string bytes(std::size_t count) {
        std::string made(count, '\0');
        for (char& byte : made) byte = char(_engine());
        return made;
    }

private:
    std::mt19937 _engine;
};

inline constexpr const char* kOddTexts[]{"",        "0",     "-5",    "99999999999", "3.7",
                                         "a,b|c^d", "{0}%s", "../..", "名字🙂",  "@SYS@"};

// Mostly a success for this player with short lists, so that readers get far; then any number of 32 bits.
std::vector<Field> randomFields(Dice& dice);

// In the city or the world, with the HUD up.
bool isPlaying(Rig& rig);
// Quitting and restarting are things that a monkey may do: it starts again and waits for the city.
void carryOn(Journey& journey);
// An overlay waits at most for a reply's time-out, and a little longer.
inline constexpr Millis kLongestOverlay = 25'000;
// Playing, and neither the overlay of a request nor a screen's mask is up.
bool isFree(Rig& rig);
void expectNotStuck(Rig& rig);
// Waits as `Rig::waitUntil` does, but through any error reports and diagnostics, which it drops.
bool waitPatiently(Rig& rig, const std::function<bool()>& holds, Millis longest = Rig::kPatience);
// Closes the screens, then a tap must open the headquarters' menu.
void expectAnswersTap(Journey& journey);

}  // namespace qelt::drive
