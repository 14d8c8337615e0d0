// The settings' server page: the servers that the account service offers, a move to another, and the account reset.
#include "framework/hif.h"
#include "framework/platform.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/profile/game_set_layer.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Slashes become dashes, so a date written 2020/01/02 would read 2020-01-02. A server without a
// birthday is dated from 0.
std::string openedOn(const AnswerPairs& server) {
    std::string date = showData(server.number("birthday").value_or(0));
    std::replace(date.begin(), date.end(), '/', '-');
    return langString("{0} 开服", date);
}

// Fills both the player's own server box and the list rows, so both need children with these
// names. A missing isFirst is not equal to 1 and hides the picture.
void showServerName(Widget& place, const AnswerPairs& server) {
    place.setText("chu_name", server.text("serverName"));
    place.setText("time_text", openedOn(server));
    place.show("Image_126", server.integer("isFirst") == 1);
}

}  // namespace

void gameSetLayer::showServer() {
    showPage(Page::Server, "服务器");
    show("serverPage", true);
    platform_showWaiting(true, false);
    const std::optional<ServerList> list = hif().getServerList();
    // Taken down before the result is tested, or a failed fetch would leave the waiting sign up.
    // On failure the table stays empty, since showPage has already zeroed the count.
    platform_showWaiting(false);
    if (!list) return;
    _servers = list->servers;
    showServerList();
    // Set after the list and before the refresh, because the table's count callback reads it.
    _serverCnt = int(_servers.size());
    child<RowTable>("serverPage/mainArea/server_list").refresh();
}

// Only the row whose id is qz.serverid is drawn; with no match the box keeps its earlier text.
void gameSetLayer::showServerList() {
    for (const AnswerPairs& server : _servers) {
        if (server.integer("serverid") == qz.serverid)
            showServerName(child<Widget>("serverPage/mainArea/myServer"), server);
    }
}

void gameSetLayer::fillServer(Widget& row, int index) {
    const AnswerPairs& server = _servers.at(std::size_t(index));
    showServerName(row, server);
    // Any non-zero status counts as hot, and a missing one counts as 0.
    const bool hot = server.integer("status").value_or(0) != 0;
    row.show("hot_text", hot);
    row.show("hot_icon", hot);
    row.show("free_icon", true);
    const int id = server.integer("serverid").value_or(0);
    // The tap handlers read the id back from the tag, so they follow whatever server the row was
    // last filled with.
    row.setTag(id);
    row.onTap("select", [this, &row] { clickServer(int(row.tag())); });
    row.onTap("select2", [this, &row] { clickServer(int(row.tag())); });
}

void gameSetLayer::clickServer(int serverId) {
    playSound(sound::Pick);
    // Refused before the dialog, so confirming always means a real move.
    if (serverId == qz.serverid) return tip("你已在该服务器中");
    dialogs().onShowSure(
        *this, {.title = langString("警告"), .text = langString("是否要切换到该服务器？"), .onConfirm = [serverId] {
                    // A failed change ends here, and the game restarts only once the change has
                    // succeeded.
                    if (!hif().changeServer(serverId)) return tip("操作失败");
                    tip("切换服务器成功，即将重启游戏。", TipStyle::Good);
                    platform_restart();
                }});
}

void gameSetLayer::clearGame() {
    if (!sceneDialogs()) return;
    dialogs().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("重置后将在本服重新开始游戏，当前进度将无法找回"),
                                 .onConfirm =
                                     [] {
                                         if (!hif().clearAccount()) return tip("服务忙，请稍后再试。");
                                         // iOS restarts straight after the reset; elsewhere a
                                         // dialog carrying the restart code comes first.
                                         if (qz.phone.isIos()) return platform_restart();
                                         platform_showDialog(langString("重置成功"),
                                                             langString("重置成功，点击确认按钮后游戏将自动重启。"),
                                                             DialogCode::RestartOrCancel);
                                     },
                                 .look = SureLook::RedTitle});
}

}  // namespace qelt
