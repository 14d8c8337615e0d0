/*
 * Runs the tests without a screen or sound, and turns each error or diagnostic that reaches the
 * installed handlers into a test failure, so a test cannot pass over one unnoticed.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/diagnostics.h"
#include "game/guide/guide_control.h"
#include "game/kit/kit.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    const auto errors = qelt::handleErrors([](const std::exception& e) { ADD_FAILURE() << "error: " << e.what(); });
    const auto diagnostics = qelt::handleDiagnostics([](const auto& text) { ADD_FAILURE() << "diagnostic: " << text; });
    qelt::registerKit();
    qelt::installGuideControl();
    return RUN_ALL_TESTS();
}
