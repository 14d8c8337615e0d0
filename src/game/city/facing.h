// The four ways in which a figure can face on the isometric map. Only two are drawn; the others are mirror images.
#pragma once

namespace qelt::facing {

inline constexpr int kStanding = 0;
inline constexpr int kUpRight = 1;
inline constexpr int kDownRight = 2;
inline constexpr int kDownLeft = 3;
inline constexpr int kUpLeft = 4;

constexpr bool isMirrored(int facing) {
    return facing == kUpRight || facing == kDownRight;
}

// The facing whose pictures are used.
constexpr int drawnAs(int facing) {
    return facing == kUpRight ? kUpLeft : facing == kDownRight ? kDownLeft : facing;
}

}  // namespace qelt::facing
