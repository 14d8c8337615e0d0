// Notes that stand over a map, such as speech bubbles and the labels of sites, shown whole where the player can see
// them: between the bars that cover the map, and off the screen's edges.
#pragma once

#include "engine/base/geometry.h"

namespace qelt {

class Node;

// Puts `note` at `home`, its place in its parent, and then moves it inside `open` (in screen points) by as much as it
// spills, though never so far that its home leaves it: a note whose home is out of sight goes with it, and one that
// cannot come whole into view is hidden by its opacity until it can.
void keepInView(Node& note, Vec2 home, const Rect& open);

}  // namespace qelt
