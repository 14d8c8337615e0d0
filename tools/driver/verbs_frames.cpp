// The longest frame over a stretch of play, such as a change of scene: `longest-frame 3s "what" "goal"` plays that
// long and prints the slowest frame beside its goal. It never fails on the figure.
#include <chrono>

#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

void longestFrame(Rig& rig, Step& step) {
    const Millis span = step.duration();
    const std::string what = step.text();
    const std::string goal = step.text();
    const Millis end = gameClock().tick() + span;
    double longest = 0;
    while (gameClock().tick() < end) {
        const double serverBefore = rig.serverMillis();
        const auto start = std::chrono::steady_clock::now();
        rig.frame();
        const double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longest = std::max(longest, whole - (rig.serverMillis() - serverBefore));
    }
    fmt::print("{:<44}{:<52}goal: {}\n", what, fmt::format("longest frame {:.1f} ms", longest), goal);
}

}  // namespace

void addFrameVerbs(Verbs& verbs) {
    verbs["longest-frame"] = [](Journey& journey, Step& step) { longestFrame(journey.rig(), step); };
}

}  // namespace qelt::drive
