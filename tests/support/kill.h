// Runs work in a child process that the system kills as it writes: the first write that takes any file past
// `bytes` ends it with SIGXFSZ, so a kill can be placed at every byte of every file, the same way each time.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>

#include "engine/base/diagnostics.h"

namespace qelt::test {

enum class Ending { Killed, Finished, Failed };

inline Ending runKilledAt(std::uint64_t bytes, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child < 0) throw Error("cannot fork");
    if (child == 0) {
        const rlimit noCore{0, 0}, limit{bytes, bytes};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            work();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);  // as a killed process would, with nothing flushed or destroyed
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw Error("cannot wait for the child");
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) return Ending::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}

}  // namespace qelt::test
