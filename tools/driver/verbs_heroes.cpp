// Opens the hero screens whose openers are not built yet, as those openers would.
#include "framework/popups.h"
#include "framework/screens/heroes.h"
#include "framework/upward/toasts.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addHeroVerbs(Verbs& verbs) {
    // The first N pieces of equipment; the one chosen is told as a tip with its place in the list.
    verbs["open-arms"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        const int count = int(step.number());
        ArmChoice choice;
        for (int row = 1; row <= count && row <= dd.myArms.rowCount(); ++row)
            choice.tids.push_back(dd.myArms.row(row)["tid"]);
        const auto tids = choice.tids;
        // The driver's own words, as a server's would be.
        for (std::size_t place = 1; place <= tids.size(); ++place) {
            journey.rig().origins().cameIn(fmt::format("picked #{}", place));
        }
        choice.onChosen = [tids](std::int64_t tid) {
            const auto place = std::find(tids.begin(), tids.end(), tid) - tids.begin() + 1;
            toasts().onShowTips(fmt::format("picked #{}", place));
        };
        pop.onShowPopDialog(screen::arms, choice);
    });
    // The skill tree of the hero in that row: nothing in the game opens it.
    verbs["open-heroskill"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        pop.onShowPopDialog(screen::heroskill, int(step.number()));
    });
    // The lord's rename and the portraits, as the commander's profile opens them.
    verbs["open-lord-rename"] = asInput([](Journey& journey, Step&) {
        journey.rig().client();
        pop.onShowPopDialog(screen::changeName, NameKind::Lord);
    });
    verbs["open-portraits"] = asInput([](Journey& journey, Step&) {
        journey.rig().client();
        pop.onShowPopDialog(screen::changeHead);
    });
}

}  // namespace qelt::drive
