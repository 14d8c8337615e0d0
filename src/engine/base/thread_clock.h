// The time that the calling thread has had on a core. A benchmark that reads it leaves out the time the machine gave to
// other work, which a wall clock counts, and still counts all of its own.
#pragma once

#include <time.h>

namespace qelt {

inline double threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The same for all the threads of the process together.
inline double processMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace qelt
