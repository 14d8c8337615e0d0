// Opens the event screens that the stronghold screen opens: `open-ActiveUse arena`, the cross-server arena's
// sign-up, and `open-ActiveUse ID ISKUA`, the card of an activity's run; and `open-ActiveInfo SECONDS`, the festival's
// screen, which only a festival row of the activity list would open, with its end so far ahead; and
// `open-hechengJump ITEM`, the recipes that need an item, as the bag opens them.
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "state/player.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addEventVerbs(Verbs& verbs) {
    verbs["open-ActiveUse"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        if (step.accept("arena"))
            return void(pop.onShowPopDialog(screen::ActiveUse, {.id = 126, .iskua = 1, .arena = true}));
        const auto id = step.number();
        pop.onShowPopDialog(screen::ActiveUse, {.id = id, .iskua = step.number()});
    });
    verbs["open-hechengJump"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        pop.onShowPopDialog(screen::hechengJump, int(step.number()));
    });
    verbs["open-ActiveInfo"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        pop.onShowPopDialog(screen::ActiveInfo, getServerTime() + step.number());
    });
}

}  // namespace qelt::drive
