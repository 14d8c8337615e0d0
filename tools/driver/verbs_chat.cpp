// Opens the chat dialog as other screens do: `open-chat PAGE [UID NAME]`, where page 1 is the friends, 2 the
// conversations with a share (`open-chat 2 TYPE "LINK"`), 3 the alliance and 4 the world. `clipboard "text"` checks
// what was copied.
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "tools/driver/journey.h"

namespace qelt::drive {

void addChatVerbs(Verbs& verbs) {
    verbs["open-chat"] = asInput([](Journey& journey, Step& step) {
        journey.rig().client();
        ChatArgs args{.page = ChatPage(step.number())};
        if (args.page == ChatPage::Share && !step.atEnd()) {
            const int type = int(step.number());
            args.share = PendingShare{type, step.text()};
        } else if (!step.atEnd()) {
            args.uid = step.number();
            args.name = step.text();
        }
        pop.onShowPopDialog(screen::chat, args);
    });
    verbs["clipboard"] = [](Journey&, Step& step) {
        const std::string wanted = step.text();
        const std::string held = director().window().clipboard();
        if (held != wanted) throw Error("the clipboard holds \"{}\"", held);
    };
}

}  // namespace qelt::drive
