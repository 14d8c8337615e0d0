// The scene that a new player's first city entry opens with: zombies at the gate, and a night that follows.
#pragma once

namespace qelt {

// Plays over the city, hands over to the tutorial on the way, and ends by starting the city's services.
void playIntro();
// The button that sets the intro going again; the tutorial shows it. Does nothing before the intro has made it.
void showIntroStart();

}  // namespace qelt
