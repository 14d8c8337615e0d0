#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/gfx/draw_list.h"
#include "engine/platform/window.h"

namespace qelt {
namespace {

// Waits without a limit; an opening that failed ends the loop only by the Error that isOpen()
// throws.
void awaitOpening(const Window& window) {
    while (!window.isOpen()) std::this_thread::yield();
}

// The tests' SDL has a video driver that shows nothing, in software.
TEST(WindowAsideTest, StandsInWhileItOpensThenIsTheWindowOnThisThread) {
    const auto window = openWindowAside("aside", 360, 640);
    EXPECT_EQ(window->frameSize(), (Size{360, 640}));
    EXPECT_THAT(window->poll({360, 640}), testing::IsEmpty());
    window->present(DrawList());

    awaitOpening(*window);
    EXPECT_EQ(window->frameSize(), (Size{360, 640}));
    EXPECT_THAT(window->renderer(), testing::HasSubstr("on dummy"));
    DrawList list;
    list.reset({360, 640});
    window->present(list);
}

TEST(WindowAsideTest, AWindowThatCannotOpenThrowsAtTheUseThatFindsIt) {
    setenv("SDL_VIDEODRIVER", "nonesuch", 1);
    const auto window = openWindowAside("aside", 360, 640);
    EXPECT_THROW(awaitOpening(*window), Error);
    // The environment belongs to the whole process, so the driver is put back for the tests that
    // follow.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace qelt
