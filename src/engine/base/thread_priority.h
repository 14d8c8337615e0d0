// Work that a thread does ahead of need, such as decoding the pictures of a scene that is still to come, gives way to
// the frames: on a busy machine the main thread and the driver's drawing threads get a core before it does.
#pragma once

namespace qelt {

// Lowers the calling thread's priority a few steps below the one it was started with, for the rest of its life. Only
// for threads that no frame waits for as a rule: a thread cannot raise itself again without rights that a game lacks.
void giveWayToFrames();

}  // namespace qelt
