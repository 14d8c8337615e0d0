// The way into any screen for the stress rounds: `inside KEY JOURNEY` plays the first steps of a journey that opens
// that screen, with whatever it prepares on the server, until the screen begins to show.
#include "framework/popups.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addReachVerbs(Verbs& verbs) {
    verbs["inside"] = [](Journey& journey, Step& step) {
        const std::string key = step.text();
        const std::string file = step.text();
        bool opened = false;
        const Subscription listening =
            listenToOpenings([&](const Screen& screen) { opened |= screen.key().name == key; });
        const auto script = readFile(file);
        if (!script) throw Error("cannot read {}", file);
        journey.playUntil(file, *script, [&] { return opened; });
        Rig& rig = journey.rig();
        // It may close at once, as a screen that finds nothing to show does.
        if (!rig.waitUntil([&] { return pop.showState(ScreenName{key}) != ShowState::Opening; }))
            throw Error("\"{}\" begins to show, and its effect never ends", key);
    };
}

}  // namespace qelt::drive
