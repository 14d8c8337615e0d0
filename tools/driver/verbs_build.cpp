// The jump to a plot's upgrade screen, as links make it.
#include "game/city/open_plot.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addBuildVerbs(Verbs& verbs) {
    verbs["open-upgrade"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        onShowBuildsList(int(step.number()), true);
    });
}

}  // namespace qelt::drive
