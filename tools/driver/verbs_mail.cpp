// Opens mail screens as those that are not built yet would: the tutorial the notices, the alliance's screens the
// composer, to mail every member.
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addMailVerbs(Verbs& verbs) {
    // open-mail TAB: as the tutorial opens the notices
    verbs["open-mail"] =
        asInput([](Journey&, Step& step) { pop.onShowPopDialog(screen::mail, MailTab(step.number())); });
    // open-mailWrite alliance
    verbs["open-mailWrite"] = asInput([](Journey&, Step& step) {
        if (!step.accept("alliance")) throw Error("open-mailWrite: only alliance");
        pop.onShowPopDialog(
            screen::mailWrite,
            MailDraft{.uid = dd.myUnion["unionid"], .name = dd.myUnion.text("unionname"), .alliance = true});
    });
}

}  // namespace qelt::drive
