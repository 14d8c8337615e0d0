// What the scenes and the game's wiring do with the HUD as a whole, beside the calls of its narrow parts
// (`framework/upward/`): make it, put it into their scene, bind its listeners afresh after a restart, and reach the
// background music that it keeps. It needs none of the HUD's class definitions, so a change to them rebuilds none of
// its users.
#pragma once

namespace qelt {

class CityUILayer;
class MusicRotation;
class Node;

// `dd.mainUI`, made unless it exists. A new one waits hidden in the running scene for `attachHud`.
CityUILayer& addCityUI();
// iOS: loads the HUD's pictures in the background, then enters the city.
void aycnImageLoading();

// Each throws when there is no HUD.
void attachHud(Node& scene);  // makes it a child of the scene, wherever it was, and shows it
void bindHudEvents();         // binds the listeners of every element afresh
MusicRotation& hudMusic();

}  // namespace qelt
