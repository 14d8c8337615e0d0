// The lie of the land: the forests, mountains and lakes of the home world and of a cross-server room.
#pragma once

#include "native/cells.h"

namespace qelt {

// For a cell on the map. The land around every site is open.
Terrain terrainAt(CellXY at, bool inRoom);

}  // namespace qelt
