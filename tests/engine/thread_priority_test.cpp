#include "engine/base/thread_priority.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace qelt {
namespace {

int ownNiceness() {
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// The thread that gives way is five steps nicer, to the lowest at most; the thread that started it keeps its own.
TEST(ThreadPriority, OnlyTheThreadThatGivesWayIsLowered) {
    const int before = ownNiceness();
    int started = 0, lowered = 0, again = 0;
    std::thread([&] {
        started = ownNiceness();
        giveWayToFrames();
        lowered = ownNiceness();
        for (int i = 0; i < 4; ++i) giveWayToFrames();
        again = ownNiceness();
    }).join();
    EXPECT_EQ(started, before);
    EXPECT_EQ(lowered, std::min(before + 5, 19));
    EXPECT_EQ(again, 19);
    EXPECT_EQ(ownNiceness(), before);
}

}  // namespace
}  // namespace qelt
