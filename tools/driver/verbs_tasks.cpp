// Follows a task's link as the gold tasks do, and checks what a link has left for the building menu.
#include "game/view/task/task_links.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addTaskVerbs(Verbs& verbs) {
    // follow-link LINK
    verbs["follow-link"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        followTaskLink({.linkid = int(step.number())});
    });
    // hand-off PLOT PARAM [upgrade]: what the building menu will open on that plot
    verbs["hand-off"] = [](Journey& journey, Step& step) {
        const int pos = int(step.number());
        const Long param = step.number();
        const bool upgrade = step.accept("upgrade");
        const auto holds = [&] {
            const MenuHandOff& handOff = dd._saveparam;
            return handOff.pos == pos && handOff.param == param && handOff.upgrade == upgrade;
        };
        if (!journey.rig().waitUntil(holds)) {
            const MenuHandOff& handOff = dd._saveparam;
            throw Error("the hand-off is plot {}, param {}{}", handOff.pos, handOff.param,
                        handOff.upgrade ? ", upgrade" : "");
        }
    };
}

}  // namespace qelt::drive
