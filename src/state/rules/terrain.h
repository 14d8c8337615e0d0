// The lie of the land: the forests, mountains and lakes of the home world and of a cross-server room.
#pragma once

#include <vector>

#include "native/cells.h"

namespace qelt {

// For a cell on the map. The land around every site is open.
Terrain terrainAt(CellXY at, bool inRoom);
// Of every cell, row by row from (0, 0): the same as `terrainAt`, and much quicker for the whole world.
std::vector<Terrain> terrainOfWorld(bool inRoom);

}  // namespace qelt
