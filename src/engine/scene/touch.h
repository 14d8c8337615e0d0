// A finger on the screen, and what a node may say to it.
#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace qelt {

// In screen space.
struct Touch {
    Vec2 point;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return point - previous; }
    Vec2 travel() const { return point - start; }
};

enum class Claim {
    Decline,  // hears no more of this touch
    Take,     // follows it, and so may what lies beneath
    Swallow,  // follows it alone
};

// Asked about every touch, wherever it falls, while its node is shown. Without `began` it takes them all.
struct TouchListener {
    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

// One notch of the mouse wheel zooms a map by this factor.
inline constexpr float kZoomPerNotch = 1.1F;

}  // namespace qelt
