// Moves the tutorial's step on to where the state of the city says that the player is.
#pragma once

namespace qelt {

// At each entry; `first` after the login.
void catchUpTutorial(bool first);
// After a building action on that plot has succeeded.
void followBuildingAction(int pos);

}  // namespace qelt
