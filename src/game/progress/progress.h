// The ways into the loading scene, which takes the client from its start to the game login.
#pragma once

namespace qelt {

class LoadingLayer;

// The first scene of a run.
LoadingLayer& runProgressScene();
// After an in-game restart: a fresh loading layer takes the place of the running scene's main layer.
LoadingLayer& showProgressScene();

}  // namespace qelt
