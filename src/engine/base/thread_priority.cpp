#include "engine/base/thread_priority.h"

#include <algorithm>
#include <cerrno>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace qelt {
namespace {

// Five steps of niceness: a third of a core's share beside a thread of the game's own priority that wants the same
// core, so that the work still ends in time for the scene that needs it.
constexpr int kStepsBelow = 5;
constexpr int kLowestNiceness = 19;

}  // namespace

void giveWayToFrames() {
#if defined(__linux__)
    // On Linux a niceness belongs to one thread, named by its id; raising it needs no rights. It is advice: a system
    // that refuses it leaves the thread as it was.
    const auto thread = id_t(syscall(SYS_gettid));
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, thread);
    if (errno != 0) return;
    setpriority(PRIO_PROCESS, thread, std::min(niceness + kStepsBelow, kLowestNiceness));
#endif
}

}  // namespace qelt
