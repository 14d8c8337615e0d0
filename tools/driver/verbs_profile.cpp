// Opens the rankings as an opener that isn't built yet would.
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addProfileVerbs(Verbs& verbs) {
    // open-personRank SCOPE: 0 the kingdom's, 2 the cross-server room's
    verbs["open-personRank"] =
        asInput([](Journey&, Step& step) { pop.onShowPopDialog(screen::personRank, RankingScope(step.number())); });
}

}  // namespace qelt::drive
