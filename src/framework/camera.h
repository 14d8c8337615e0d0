// Moves of the city's camera, with touches blocked while they last.
#pragma once

#include "engine/base/geometry.h"

namespace qelt {

// Centres a plot, then lets the tutorial check its step. It does nothing while the city is entering.
// A scale of 0 stands for the tutorial's, or else the map's present one.
void MoveMapPointToScreenCenter(int pos, float seconds, float scale = 0);
// Centres a point of the map, measured from its bottom left corner.
void MoveMapTo(Vec2 point, float seconds, float scale = 0);

// From the start of a move until its arrival.
bool isMapMoving();

// The offset of the map that shows a point in the middle of the view, as near as the map's edges allow.
Vec2 offsetThatCentres(Vec2 point, float scale);

}  // namespace qelt
