// The battle replay, which no screen opens yet: `open-replay` calls the cloud with the player's last fight, as the
// report screen's replay button will, and leaves the report as it is.
#include "framework/cloud.h"
#include "game/battle/army_sprite.h"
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
    // see-block SIDE SLOT SID, not-see-block SIDE SLOT SID: which kind stands on a slot of the field
    for (const bool wanted : {true, false}) {
        verbs[wanted ? "see-block" : "not-see-block"] = [wanted](Journey& journey, Step& step) {
            const int side = int(step.number()), slot = int(step.number());
            const Long sid = step.number();
            const Millis longest = step.accept("within") ? parseDuration(step.text()) : 3000;
            const auto stands = [&] {
                const battleLayer* field = findBattle();
                const armySprite* block = field ? field->getArmyByPos(side, slot) : nullptr;
                return (block && block->sid() == sid) == wanted;
            };
            if (!journey.rig().waitUntil(stands, longest)) {
                throw Error("kind {} {} on slot {} of side {}", sid, wanted ? "does not stand" : "stands", slot, side);
            }
        };
    }
    // await-replay: until the replay is on show
    verbs["await-replay"] = [](Journey& journey, Step&) {
        if (!journey.rig().waitUntil([] { return findBattle() != nullptr; })) throw Error("no battle replay");
    };
}

}  // namespace qelt::drive
