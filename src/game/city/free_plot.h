// Shows the player where a new building can go.
#pragma once

namespace qelt {

// Moves the camera to the first free plot that takes the building, flashes it, and has the next tap on it offer that
// building. False when there is no such plot, and outside the city.
bool skipCreateBuildLayer(int bid);
// Centres the plot and, half-way through the move, flashes it. Nothing outside the city or for a plot it lacks.
void pointAtPlot(int pos);

}  // namespace qelt
