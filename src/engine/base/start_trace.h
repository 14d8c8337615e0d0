// A developer's view of a start: with QELT_START_TRACE set, a line on stderr for each moment on the way from the
// process's beginning to a city that takes taps, stamped with the wall clock so that the script that launched the game
// can set it beside its own times (tools/bench-window does). Players never see it.
#pragma once

#include <string>
#include <string_view>

namespace qelt {

// "start: MILLISECONDS MOMENT", in milliseconds since the epoch, with a decimal. Any thread may call it.
void traceStart(std::string_view moment);
// The same, once the window has shown the next frame, which is when a player sees what the moment made.
void traceStartShown(std::string moment);
// For whoever shows the frames, after each.
void traceFrameShown();

}  // namespace qelt
