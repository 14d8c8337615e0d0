// Kills during writes: a step played in a copy of the process, which the system ends in the middle of a write.
#include "tests/support/kill.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// killed-at BYTES STEP: the copy dies at its first write that takes any file past BYTES. The journey goes on from
// where the step began, with no app running and the home folder as the kill left it.
void killedAt(Journey& journey, Step& step) {
    const auto bytes = std::uint64_t(step.number());
    const std::string killed = step.rest();
    const auto ending = test::runKilledAt(bytes, [&] { journey.perform(killed); });
    if (ending == test::Ending::Finished) throw Error("the step ends before it writes so much");
    if (ending == test::Ending::Failed) throw Error("the step fails before it writes so much");
    journey.rig().stop();
}

}  // namespace

void addFaultVerbs(Verbs& verbs) {
    verbs["killed-at"] = killedAt;
}

}  // namespace qelt::drive
