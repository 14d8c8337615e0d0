// A zombie's figure on the field: its eight-frame animation from the kind's sheet, and its level badge, which reads
// normally when the figure is mirrored to face right.
#pragma once

#include "native/net_table.h"

namespace qelt {

class Node;
class Sprite;

inline constexpr int kZombieBadgeTag = 10;

// Standing, facing the map's foot, fading in, mirrored at random; a child of `map` tagged with the zombie's id.
Sprite& makeZombieFigure(Node& map, ConstTableRow zombie);

// Pose 1 stands and 2 walks; facing 1 is toward the map's foot and 2 away from it. The frames face left.
void playZombieFrames(Sprite& figure, Long kind, int pose, int facing, bool mirrored);

}  // namespace qelt
