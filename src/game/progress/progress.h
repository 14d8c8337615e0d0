// The ways into the loading scene, which takes the client from its start to the game login.
#pragma once

#include <string_view>

namespace qelt {

class LoadingLayer;

// The loading screen's background, which its layout names: the first picture that a start shows, and the largest.
inline constexpr std::string_view kLoadingBackground = "images/loading/bg.png";

// The first scene of a run.
LoadingLayer& runProgressScene();
// After an in-game restart: a fresh loading layer takes the place of the running scene's main layer.
LoadingLayer& showProgressScene();

}  // namespace qelt
