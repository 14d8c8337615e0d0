// The ways a panel comes and goes. `pop.showPopEffect` and `pop.onCloseEffect` run them, with the panel's hooks.
#pragma once

#include <optional>

#include "engine/scene/actions.h"

namespace qelt {

// A panel comes to rest at (0, 0), or at (0, 214) "above the bar". Only the first five and `RiseFromBar` have a
// closing motion; the others close at once. Any other number acts as `None`.
enum class Effect : int {
    BounceUp = 1,
    FromTop = 2,
    FromLeft = 3,
    FromRight = 4,
    Zoom = 5,
    Descend = 6,
    SlowRiseAboveBar = 7,
    RiseFromBar = 8,
    BounceDown = 9,
    Rise = 10,
    RiseAboveBar = 11,
    Rise2 = 12,          // moves as `Rise`
    RiseAboveBar2 = 13,  // as `RiseAboveBar`
    SlowFade = 14,
    Fade = 15,
    SlowRiseAboveBar2 = 16,  // as `SlowRiseAboveBar`
    ShortWait = 97,
    Wait = 98,
    None = 99,
};

// Gives the panel the effect's start values and returns its motion, if it has one.
std::optional<Action> prepareShowMotion(Effect effect, Node& panel);
std::optional<Action> closeMotion(Effect effect, const Node& panel);

}  // namespace qelt
