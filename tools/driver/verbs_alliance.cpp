// The alliance screens that no built screen opens yet.
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addAllianceVerbs(Verbs& verbs) {
    verbs["open-unionHistory"] = asInput([](Journey& journey, Step&) {
        journey.rig().client();
        pop.onShowPopDialog(screen::unionHistory);
    });
}

}  // namespace qelt::drive
