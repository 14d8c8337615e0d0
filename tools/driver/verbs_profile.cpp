// Opens the rankings and the invitations as openers that aren't built yet would.
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addProfileVerbs(Verbs& verbs) {
    // open-personRank SCOPE: 0 the kingdom's, 2 the cross-server room's
    verbs["open-personRank"] =
        asInput([](Journey&, Step& step) { pop.onShowPopDialog(screen::personRank, RankingScope(step.number())); });
    // The club, which opens it, comes at a level where a friend's code can no longer be used.
    verbs["open-Invitation"] = asInput([](Journey&, Step&) { pop.onShowPopDialog(screen::Invitation); });
}

}  // namespace qelt::drive
