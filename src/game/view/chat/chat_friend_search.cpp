// The friends tab's search page: the server's recommendations, a search by name a page at a time, and the button
// that invites a player found. The lists of friends, invitations and the blocked are in `chat_friends.cpp`.
#include "game/view/chat/chat_friends.h"

#include "engine/ui/edit_box.h"
#include "framework/edit_boxes.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_friend_rows.h"
#include "game/view/chat/chat_layer.h"
#include "message/social/friends.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

// Together with the page size of ten this caps a search at 100 players.
constexpr int kMostSearchPages = 10;
constexpr float kScrollSeconds = 0.5F, kNudgeSeconds = 0.3F, kNudge = 20;
constexpr std::size_t kFewRows = 5;

}  // namespace

// Called by showFriendType, which has already hidden the other pages' info bars. "pannel" is
// shared between pages, so here its edit parts are hidden and its update button is shown.
void chatFriends::showSearch() {
    for (const char* name : {"friendlist", "applylist", "blacklist", "addfriend", "pannel/editor", "pannel/infos"}) {
        _widget.show(name, false);
    }
    for (const char* name : {"searchbg", "searchlist", "sysinfo", "pannel", "pannel/update"}) _widget.show(name, true);
    _parant.setTitle("好友查找");
    // Recommendations have no further pages; while this is false, scrollViewEvent asks for none.
    _insearch = false;
    _search = {};
    _edit->setText("");
    // Shown by hand, because the hint otherwise follows edit events and not a text set from code.
    _widget.show("searchbg/input/label", true);
    cmd::getRecommendFriend();
}

void chatFriends::updateSearch() {
    // Forgets the last search; with a total of 0, a bounce at the bottom loads nothing while the
    // new recommendations are on their way.
    _search = {};
    cmd::getRecommendFriend();
}

void chatFriends::onRecommendBack(const RecommendedFriends& result) {
    if (refuse(result.code)) return;
    setSysinfo(true, "以下为系统为您推荐的好友");
    _insearch = false;
    onUpdateSearch(result.rows);
    auto& found = _widget.child<RowTable>("searchlist");
    if (result.rows.size() <= kFewRows) found.scrollToTop(kScrollSeconds);
}

// The hint shows while the box is empty and not being edited.
void chatFriends::searchEditBoxEventHandle(EditBox& box, int event) {
    if (EditEvent(event) == EditEvent::Began) _widget.show("searchbg/input/label", false);
    if (EditEvent(event) == EditEvent::Ended || EditEvent(event) == EditEvent::Return)
        _widget.show("searchbg/input/label", box.text().empty());
}

void chatFriends::searchPlayer() {
    const std::string name = _edit->text();
    if (name.empty()) return tip("输入的用户名不能为空");
    if (name == dd.myinfo.text("name")) return tip("不能添加自己为好友");
    // Page and total stay 0 until the answer arrives, so scrolling before that can't ask for a
    // second page.
    _search = {name, 0, 0};
    cmd::searchFriendListByName(1, name);
}

// Page 1 starts a new result and replaces the rows; later pages are added below. Page and total
// are kept for scrollViewEvent.
void chatFriends::onSearchBack(const FoundPlayers& result) {
    if (refuse(result.code)) return;
    auto& found = _widget.child<RowTable>("searchlist");
    const bool first = result.page <= 1;
    if (first) {
        _insearch = true;
        setSysinfo(true, "查询结果");
    }
    onUpdateSearch(result.rows, first);
    _search.page = result.page;
    _search.total = result.total;
    if (first || result.rows.size() <= kFewRows) {
        found.scrollToTop(kScrollSeconds);
    } else {
        // The small push shows the player that rows were added under the ones in view.
        found.scrollBy({0, kNudge}, kNudgeSeconds);
    }
}

// Runs when the list bounces at its end. With 25 players found, page 1 leads to page 2 as 25 is
// over 10, and page 2 to page 3 as 25 is over 20; page 3 ends it, as 25 is not over 30.
void chatFriends::scrollViewEvent() {
    if (_index != FriendPage::Search || !_insearch) return;
    if (_search.total > _search.page * kChatPageSize && _search.page < kMostSearchPages) {
        cmd::searchFriendListByName(_search.page + 1, _search.name);
    }
}

// Rows belong to _found, which the list reads by index, so the refresh must follow each change.
void chatFriends::onUpdateSearch(const std::vector<ChatProfile>& rows, bool replace) {
    if (replace) _found.clear();
    _found.insert(_found.end(), rows.begin(), rows.end());
    _widget.child<RowTable>("searchlist").refresh();
}

// Handlers capture the uid by value, since _found may be replaced while the row is on screen.
void chatFriends::fillFound(Widget& row, const ChatProfile& player) {
    const Id uid = player.uid;
    auto& face = row.child<Widget>("face");
    face.setPicture("face", getPlayerIcon(player.face));
    face.onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) onShowPlayer(uid);
    });
    auto& add = row.child<Widget>("add");
    // Friends can't be invited again, so their button is hidden.
    add.setVisible(!ChatControl::checkIsFriend(uid));
    add.onTouch([uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) friendSetting(FriendOperation::Invite, {uid});
    });
    const bool allied = player.unionid > 0;
    showAllianceRank(row, allied, player.ulevel);
    // The alliance name goes into the name label here, so the separate label is emptied.
    row.setText("info/short", "");
    const std::string name = nameLevel(player.name, player.level);
    row.setText("info/name", allied ? "[" + player.unionsname + "]" + name : name);
}

}  // namespace qelt
