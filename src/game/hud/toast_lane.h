// The HUD's passing notices (the toast, the finished-building notice and the power gain) share the middle of the
// screen. One that would stand on another that is still showing waits until that one has gone, so the player reads
// both in turn.
#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace qelt {

// Runs `show` now when no other passing notice that shows covers `body` (the part of `owner` that the player sees),
// else as soon as none does. A later call for the same owner replaces one that still waits.
void showWhenLaneClear(Node& owner, const Node& body, std::function<void()> show);
// Forgets what `owner` still waits to show.
void dropWaiting(Node& owner);
// A passing notice shows over that part of the screen.
bool passingNoticeOver(const Rect& area);

}  // namespace qelt
