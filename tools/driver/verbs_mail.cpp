// Opens the composer as the screens that are not built yet would: the alliance's, to mail every member.
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addMailVerbs(Verbs& verbs) {
    // open-mailWrite alliance
    verbs["open-mailWrite"] = asInput([](Journey&, Step& step) {
        if (!step.accept("alliance")) throw Error("open-mailWrite: only alliance");
        pop.onShowPopDialog(
            screen::mailWrite,
            MailDraft{.uid = dd.myUnion["unionid"], .name = dd.myUnion.text("unionname"), .alliance = true});
    });
}

}  // namespace qelt::drive
