// Moves the tutorial's step on to where the state of the city says that the player is.
#pragma once

namespace qelt {

// At each entry; `first` after the login.
void catchUpTutorial(bool first);
// After a building action on that plot has succeeded.
void followBuildingAction(int pos);
// As the plane takes off for the zombie field: a tutorial saved between two fights goes on with the next one.
void resumeFights();

}  // namespace qelt
