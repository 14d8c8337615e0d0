// The real screens, opened over the build fixture at each phone height, for the tests that hold their places.
#pragma once

#include <stdexcept>

#include "app/screens/screens.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {

class ScreensAtPhoneHeights : public AtPhoneHeights<BuildFixture> {
protected:
    ScreensAtPhoneHeights() { registerScreens(); }

    // Opens the screen and lets its opening effect end.
    template <class Arguments>
    Widget& open(ScreenKey<Arguments> key, const Arguments& arguments) {
        pop.onShowPopDialog(key, arguments);
        return opened(key);
    }
    Widget& open(ScreenKey<> key) {
        pop.onShowPopDialog(key);
        return opened(key);
    }
    void close(ScreenKey<auto> key) {
        pop.onClosePopDialog(key);
        wait(1);
    }

private:
    template <class Arguments>
    Widget& opened(ScreenKey<Arguments> key) {
        wait(1);
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
};

}  // namespace qelt::test
