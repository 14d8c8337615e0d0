/*
 * Clears what the client holds of the player's alliance, in the local database, in dd and in the
 * chat views.
 */
#include "framework/leave_union.h"

#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/upward/hud_bars.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

void forgetAllianceChat() {
    qz.dbmanager.sql_query("delete from client_chat where type = ?", {StripChannel::Alliance});
    if (dd.mainUI) {
        dd.hudState.unionid = 0;
        // The HUD changes channel only if it was on the alliance's.
        if (dd.hudState.chattype == StripChannel::Alliance) hudBars().onChatingChannel(int(StripChannel::World));
    }
    if (auto* chat = pop.getDialog<ChatView>(screen::chat)) chat->forgetAllianceChannel();
}

}  // namespace

void leaveUnion() {
    // An empty myUnion, or an id still above 0, such as 7, ends it here with everything kept.
    if (!dd.myUnion || dd.myUnion["unionid"] > 0) return;
    dd.myUnionBattle.delRows();
    forgetAllianceChat();
    qz.dbmanager.sql_query("delete from client_union_member");
    qz.dbmanager.sql_query("delete from client_union_message");
    dd.myUnionGifts.delRows();
    dd.unionHelpList.clear();
    dd.myHelp = {};
    dd.myHelper = {};
    dd.myUnionTecs.delRows();
}

}  // namespace qelt
