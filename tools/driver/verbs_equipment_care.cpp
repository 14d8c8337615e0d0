// Opens the blacksmith's screens for what the player holds, as the blacksmith's hall does until it stands.
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addEquipmentCareVerbs(Verbs& verbs) {
    verbs["open-warehouse"] = asInput([](Journey& journey, Step&) {
        journey.rig().client();
        pop.onShowPopDialog(screen::warehouse);
    });
    verbs["open-equipcompose"] = asInput([](Journey& journey, Step&) {
        journey.rig().client();
        pop.onShowPopDialog(screen::equipcompose);
    });
    // With the row of `myArms` of a piece to show chosen, or 0; `aid=N` is the first piece of that kind.
    verbs["open-equipgem"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        int row = 0;
        if (!step.atEnd() && step.peek().text.starts_with("aid=")) {
            const auto [name, value] = step.option();
            row = dd.myArms.findRow("aid", std::stoll(value)).number();
        } else if (!step.atEnd()) {
            row = int(step.number());
        }
        pop.onShowPopDialog(screen::equipgem, row);
    });
    // With the row of `myCrystals` of the crystal to raise, or 0 for none.
    verbs["open-crystalUp"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        const int row = int(step.atEnd() ? 0 : step.number());
        pop.onShowPopDialog(screen::crystalUp, row > 0 ? dd.myCrystals.row(row)["cid"] : 0);
    });
}

}  // namespace qelt::drive
