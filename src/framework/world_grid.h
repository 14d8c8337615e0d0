// The world map's 3D look, in which the map leans away from the player, and the coordinates of its cells.
#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "state/rules/world_cells.h"

namespace qelt {

class Node;

// The flat map under the grid is this much larger than the screen.
inline constexpr float kGridProjection = 1.4F;

// Puts `child`, enlarged, under a new grid in `parent`. The grid is on when `dd.openGrid` is.
void add3DNodeGrid(Node& parent, const Ref<Node>& child);
// Does nothing while the world map has no grid.
void setWorldGridEnable(bool enabled);
// Where on the flat map a touch on the tilted one falls; the touch itself while the look is off.
Vec2 changeTouchPos(Vec2 touch);

// As shown to the player, from 1. On the map that the player is on, unless `crossServer` says which.
CellXY MapidToXY(Id cell, std::optional<bool> crossServer = std::nullopt);
std::string getCidStr(Id cell);  // X:215,Y:208

}  // namespace qelt
