// The battle replay, which no screen opens yet: `open-replay` calls the cloud with the player's last fight, as the
// report screen's replay button will, and leaves the report as it is.
#include "framework/cloud.h"
#include "framework/upward/hud.h"
#include "game/battle/battle_layer.h"
#include "message/pvp_report.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addReplayVerbs(Verbs& verbs) {
    verbs["open-replay"] = asInput([](Journey&, Step&) {
        if (!dd.myPvp) throw Error("open-replay: the player has fought no one lately");
        yunClose(SceneKind::Battle, {.report = dd.myPvp});
    });
    // await-replay: until the replay is on show and its cloud has opened
    verbs["await-replay"] = [](Journey& journey, Step&) {
        if (!journey.rig().waitUntil([] { return findBattle() != nullptr; })) throw Error("no battle replay");
    };
}

}  // namespace qelt::drive
