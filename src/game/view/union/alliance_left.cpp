/*
 * Closes an open alliance home only after it has forgotten its messages; the closing notice is
 * given whether or not it was open.
 */
#include "game/view/union/alliance_left.h"

#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/toasts.h"

namespace qelt {

void onAllyQuit(Code code) {
    if (refuse(code)) return;
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) {
        home->forgetMessages();
        home->onClose();
        pop.onClosePopDialog(screen::union_);
    }
    tip("您已经退出了联盟");
}

}  // namespace qelt
