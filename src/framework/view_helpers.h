// Small things that many screens do to their widgets.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/gfx/pen.h"

namespace qelt {

class Node;
class ProgressBar;
class Sprite;

// A short pulse, inward and outward; without a widget, of the current scene layer.
void shake(Node* widget = nullptr);
void shake3(Node* widget = nullptr);

// From a sheet's frame, or on iOS from the file.
Ref<Sprite> newSpriteFromUI(std::string_view picture);
// Loads the sheet if it has been dropped. Null, and a report to the server, when the frame is not to be had.
Ref<Sprite> safeCreateWithSpriteFrameName(std::string_view frame, std::string_view sheet);

// Gives the look to everything below the panel, or to the panel when it is childless. A skipped name keeps its own
// look, but its children don't.
void setContainGLState(Node& panel, Look look, const std::vector<std::string_view>& skipped = {});

// Starts the glitter on a gold icon and on its buy button. Calling it again only restarts it.
void initGoldSpine(Node& gold, Node* button = nullptr);

// Runs the bar to its end `laps` times, then up to `target`.
void myProgressTo(ProgressBar& bar, int laps, double target, double step);

// The tap handler of the buy-gold buttons.
void onPay();

}  // namespace qelt
