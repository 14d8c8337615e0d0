// The client's start, from the engine's being up to the loading scene.
#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace qelt {

inline constexpr const char* kWindowTitle = "SLG";

// Sets up the view for a frame of that size, reads the machine key and the language, and makes the folders.
void initFramework(Size frame);

// The whole start, under the error guard; `runProgressScene` shows the loading scene. False after an error.
// The app has made the director and put `qz.phone` and the other outside objects in place.
bool startClient(Size frame, const std::function<void()>& runProgressScene);

}  // namespace qelt
