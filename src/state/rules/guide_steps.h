// The geometry of a tutorial step: reading its rectangles, anchoring its hole on a city plot, and the pieces of the
// animated frame round the hole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace qelt::guide_steps {

inline constexpr Rect kNoRect{-1000, -1000, 0, 0};
inline constexpr Vec2 kNoPoint{-1000, -1000};
inline constexpr float kMapAreaBottom = 214;  // the city's map begins above the bottom bar
inline constexpr Size kCityMap{4096, 2208};
// The level that the tutorial's second headquarters stage builds, the one that opens the world map.
inline constexpr int kGuidedHeadquarters = 3;

// Where a step stands on a screen `screenHeight` high; y from the bottom.
struct Placement {
    Vec2 arrow = kNoPoint;
    std::optional<int> arrowDir;  // none: the direction of the step before stays
    Rect hole = kNoRect;
    Rect info = kNoRect;
    // The hole's x and y as the step writes them, whatever its datum: a hole anchored on the map is moved by them.
    Vec2 shift;
};
// `datum` 0 counts the y values down from the top edge, any other up from the bottom; `kBoxFromTop` counts the text
// box's down from the top and the hole's and arrow's up from the bottom, for a screen whose controls stand at its foot
// and whose tabs, over which the words stand, at its head. `kBoxFromBottom` is the other way round: the hole and arrow
// count down from the top and the text box up from the bottom, for a step that points at a screen's tabs while the
// words stand over the bottom bar, off the list that fills the rest at either height.
inline constexpr int kBoxFromTop = 2;
inline constexpr int kBoxFromBottom = 3;
Placement place(const std::string& arrowPos, const std::string& clickRect, const std::string& infoRect, int datum,
                float screenHeight);

// Both numbers of a step's "x|y" (the city map's point to bring to the centre), when there are two.
std::optional<Vec2> pointOf(const std::string& text);

// The point of the city map that stands for a plot, from its corner and kind, for a plot anchor.
Vec2 plotPoint(int pos, int x, int y, int mod, bool lifted);

// The hole anchored on a map point that stands at `onScreen`: `size` at zoom `zoom`, for a scene whose marks are
// `s` large; `raised` lifts it over a building's roof, and `shift` moves it as far as `size` counts, for a building
// that rises less than a roof, such as a field.
Rect holeAt(Vec2 onScreen, Size size, float zoom, float s, bool raised, Vec2 shift = {});
Vec2 arrowOver(const Rect& hole);

// The map's offset that the camera reaches when it centres `point`, within the city map's edges.
Vec2 centredOffset(Vec2 point, float zoom, float screenWidth, float mapAreaHeight);

// One piece of the frame: a frame family, the centre of a whole piece and the part of it that shows, in the piece's
// own space from its lower left corner.
struct BoxPiece {
    std::string family;
    Vec2 centre;
    Size size;
    Rect shown;
};
std::vector<BoxPiece> boxPieces(const Rect& hole);

}  // namespace qelt::guide_steps
