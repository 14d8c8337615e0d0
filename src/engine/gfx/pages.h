// Memory given back to the system before it is freed, so that the free costs the thread that makes it little.
#pragma once

#include <cstddef>

namespace qelt {

// Gives the system back the pages that lie wholly within this memory, which is never read again: what they held is
// gone. A large block freed keeps its pages until its heap is trimmed, which then gives back all that the heap holds
// freed at once, in whichever free comes next, on whichever thread: a frame's, for pictures decoded on other threads.
void giveBackPages(void* memory, std::size_t bytes);

}  // namespace qelt
