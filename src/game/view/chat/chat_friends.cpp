/*
 * Runs the friends tab: the friends, the invitations, the blacklist and the edit mode in which
 * several players are marked and then deleted, blocked or unblocked. The lists draw straight from
 * the tables in dd, and marks are kept in those tables' "select" column. Buttons send a
 * friendSetting request; the answer arrives through callbacks registered in onInit and reloads the
 * list concerned. showFriendType is the one place that switches pages, and _index and _ineditor
 * tell the rest which page and mode are on.
 */
#include "game/view/chat/chat_friends.h"

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/table_view.h"
#include "framework/edit_boxes.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_friend_rows.h"
#include "game/view/chat/chat_layer.h"
#include "message/social/friends.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The `kind` passed through this class. Each value selects a table in tableOf and a list widget in
// list().
constexpr int kFriendList = 1, kBlackList = 3, kInviteList = 5;
constexpr Long kShownRank = 5;
constexpr float kSlide = 50, kSlideSeconds = 0.5F;
constexpr float kCellHeight = 144, kScreenHeight = 1280;
// The tabs of "btns", in their order.
constexpr FriendPage kTabs[]{FriendPage::Friends, FriendPage::Invitations, FriendPage::Blacklist};

// Null while the table isn't there yet; rowsOf turns that into 0 rows, so a list can be drawn
// before its data has arrived.
const NetTable* tableOf(int kind) {
    const TableSlot& table = kind == kFriendList  ? dd.myfriends
                             : kind == kBlackList ? dd.myBlackList
                                                  : dd.myFriendsInvite;
    return table ? &table : nullptr;
}

// Knows two kinds only: any value but kFriendList gives the blacklist. Invitations carry no marks,
// so don't pass kInviteList.
NetTable* writableTable(int kind) {
    TableSlot& table = kind == kFriendList ? dd.myfriends : dd.myBlackList;
    return table ? &table : nullptr;
}

int rowsOf(int kind) {
    const NetTable* table = tableOf(kind);
    return table ? table->rowCount() : 0;
}

std::string nameAndLevel(const std::string& name, Long level) {
    return nameLevel(name, level);
}

}  // namespace

void showAllianceRank(Widget& row, bool allied, Long rank) {
    // The text is emptied as well as hidden, so a reused row doesn't keep the rank of the player
    // before.
    const std::string shown = allied && rank >= kShownRank ? std::to_string(rank) : "";
    row.setText("info/ulevel", shown);
    row.show("info/ulevel", !shown.empty());
}

chatFriends::chatFriends(chatLayer& parent, Widget& widget) : _parant(parent), _widget(widget) {}

// Runs once, at the first onInit. Everything bound here stays for the life of the widget; the
// network callbacks are separate and are renewed at each show.
void chatFriends::setUp() {
    _init = true;
    // Tapped again on the search page, the friends tab leads back to the friends.
    auto& tabs = _widget.child<Tabs>("btns");
    const auto onTab = [this](int index) { selectTab(kTabs[std::size_t(index)]); };
    tabs.onSelect(onTab);
    // The search page has no tab of its own and highlights the friends tab, so a tap there is a
    // reselect. Without this binding it would not lead back.
    tabs.onReselect(onTab);
    _widget.onTap("addfriend", [this] { showChatSearch(); });
    _widget.onTap("addfriend/addbtn", [this] { showChatSearch(); });
    _widget.onTap("pannel/editor", [this] { editFriends(); });
    _widget.onTap("pannel/infos/return", [this] { returnFriends(); });
    _widget.onTap("pannel/blackinfo/return", [this] { returnFriends(); });
    _widget.onTap("pannel/infos/del", [this] { delFriends(); });
    _widget.onTap("pannel/infos/block", [this] { blockFriends(); });
    _widget.onTap("pannel/blackinfo/del", [this] { delBlack(); });
    _widget.onTap("searchbg/sure", [this] { searchPlayer(); });
    _widget.onTap("pannel/update", [this] { updateSearch(); });

    _edit = &_widget.child<EditBox>("searchbg/input/box");
    _edit->setTag(110105);
    addInput(*_edit);
    _edit->onEdit([this](EditBox& box, EditEvent event) { searchEditBoxEventHandle(box, int(event)); });
    auto& found = _widget.child<RowTable>("searchlist");
    found.setRows({.count = [this] { return int(_found.size()); },
                   .fill = [this](Widget& row, int index) { fillFound(row, _found[std::size_t(index)]); }});
    // Reaching the bottom of the search results asks for the next page.
    found.onBounceBottom([this] { scrollViewEvent(); });

    const Widget& item = _widget.child<Widget>("item");
    // Friends and blocked players share one cell design and one draw method, told apart by the
    // captured kind. Invitations have their own cell with accept and refuse buttons.
    for (const auto& [kind, name] : {std::pair{kFriendList, "friendlist"}, std::pair{kBlackList, "blacklist"}}) {
        list(kind).setSource(
            item, [kind] { return rowsOf(kind); }, [this, kind](Widget& cell, int row) { darwItem(cell, row, kind); });
    }
    // Sources read the tables at each reload, so new data needs just reloadData, not a new source.
    list(kInviteList)
        .setSource(
            _widget.child<Widget>("item2"), [] { return rowsOf(kInviteList); },
            [this](Widget& cell, int row) { darwApplyItem(cell, row); });
}

TableView& chatFriends::list(int kind) const {
    return _widget.child<TableView>(kind == kFriendList  ? "friendlist"
                                    : kind == kBlackList ? "blacklist"
                                                         : "applylist");
}

// Every show starts on the friends, outside the edit mode.
void chatFriends::onInit() {
    if (!_init) setUp();
    NetLayer& net = *qz.net;
    // Drops the subscriptions of an earlier show first; otherwise one answer would be handled
    // twice.
    _callbacks.clear();
    _callbacks.push_back(net.registerEvent(Qmb_SerachFriend, [this](const FoundPlayers& r) { onSearchBack(r); }));
    _callbacks.push_back(
        net.registerEvent(Qmb_ChatFriendSetting, [this](const FriendSettingResult& r) { onDealFriendsBack(r); }));
    _callbacks.push_back(
        net.registerEvent(Qmb_RecommendFriend, [this](const RecommendedFriends& r) { onRecommendBack(r); }));
    _callbacks.push_back(net.registerEvent(Qmb_InviteList, [this](const SocialListResult& r) { onInviteList(r); }));
    _callbacks.push_back(
        net.registerEvent(Qmb_Chat_FriendListBack, [this](const SocialListResult& r) { onFriendList(r); }));

    _search = {};
    _insearch = false;
    _ineditor = false;
    _index = FriendPage::Friends;
    // Must come before showFriendType, because updateView does nothing while the widget is hidden.
    _widget.setVisible(true);
    showFriendType(FriendPage::Friends);
    showApplyBadge(rowsOf(kInviteList));
    platform_showWaiting(false);
}

// Hides the tab but keeps the callbacks; onClose is what lets go of them. Answers that arrive in
// between are harmless to the lists, as updateView skips a hidden widget.
void chatFriends::onEnd() {
    _widget.setVisible(false);
    _widget.show("friendlist", false);
    _widget.show("blacklist", false);
}

void chatFriends::onClose() {
    _callbacks.clear();
}

void chatFriends::showApplyBadge(Count invitations) {
    _widget.child<Widget>("btns/apply").child<Badge>("tag").setCount(invitations);
}

void chatFriends::selectTab(FriendPage page) {
    // On the search page the friends tab is the selected one, and leads back to the friends.
    if (page == _index) return;
    showFriendType(page);
}

void chatFriends::setSysinfo(bool shown, std::string_view text) {
    _widget.show("sysinfo", shown);
    if (shown) _widget.setText("sysinfo/chu_label", langString(text));
}

// Switches to a page by setting what is visible from scratch, so it doesn't matter which page was
// open before. Leaving a page this way also ends the edit mode.
void chatFriends::showFriendType(FriendPage page) {
    // First, because updateView below may show the note again when there are no invitations.
    setSysinfo(false);
    _widget.show("pannel/infos", false);
    _widget.show("pannel/blackinfo", false);
    _widget.show("pannel/update", false);
    _ineditor = false;
    _index = page;
    // Search has no entry in kTabs, so it is looked up as Friends, which gives index 0.
    const FriendPage highlighted = page == FriendPage::Search ? FriendPage::Friends : page;
    _widget.child<Tabs>("btns").select(int(std::ranges::find(kTabs, highlighted) - std::begin(kTabs)));
    // showSearch sets the visibility of its own parts, so the rest of this method is for the three
    // list pages.
    if (page == FriendPage::Search) return showSearch();

    _widget.show("searchbg", false);
    _widget.show("searchlist", false);
    _widget.show("friendlist", page == FriendPage::Friends);
    _widget.show("applylist", page == FriendPage::Invitations);
    _widget.show("blacklist", page == FriendPage::Blacklist);
    _widget.show("addfriend", page == FriendPage::Friends);
    // The button bar serves the edit mode, which invitations don't have.
    _widget.show("pannel", page != FriendPage::Invitations);
    _widget.show("pannel/editor", true);
    switch (page) {
        case FriendPage::Friends:
            _parant.setTitle("好友");
            updateView(kFriendList);
            break;
        case FriendPage::Invitations:
            _parant.setTitle("好友申请");
            updateView(kInviteList);
            break;
        case FriendPage::Blacklist:
            _parant.setTitle("黑名单");
            updateView(kBlackList);
            break;
        case FriendPage::Search: break;
    }
}

// Reloads a list from the top. It does nothing while the tab is hidden, which loses nothing, as
// onInit loads the list again.
void chatFriends::updateView(int kind) {
    if (!_widget.isVisible()) return;
    list(kind).reloadData();
    list(kind).scrollToTop();
    if (kind == kInviteList) setSysinfo(rowsOf(kInviteList) == 0, "暂时没有玩家邀请");
}

void chatFriends::darwItem(Widget& cell, int row, int kind) {
    const NetTable* table = tableOf(kind);
    // The table may have shrunk, or gone, since the list last counted its rows.
    if (!table || row >= table->rowCount()) return;
    // Lists count rows from 0, tables from 1.
    const ConstTableRow player = table->row(row + 1);
    const Id uid = player["uid"];
    auto& face = cell.child<Widget>("face");
    // A tap on the row opens the private chat, one on the face the player's profile. Both handlers
    // are set again at each draw, as a reused cell may now stand for another player.
    cell.onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase, true)) onShowPrivate(uid);
    });
    face.onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) onShowPlayer(uid);
    });
    auto& box = cell.child<CheckBox>("selected");
    // onMark switches the box itself, so that the mark in the table changes with it.
    box.setToggles(false);
    box.onTouch([this, kind](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) onMark(sender, kind);
    });
    // The face's tag remembers whom the cell shows, so picture and texts are set again only when
    // the player changes. The mark and the edit layout can change for the same player and are
    // therefore set below, outside this check.
    if (Id(face.tag()) != uid) {
        face.setTag(Tag(uid));
        face.setPicture("face", getPlayerIcon(player.as<int>("face")));
        face.child("face").setLook(kind == kFriendList && player["online"] == 0 ? Look::Grey : Look::Normal);
        const bool allied = player["unionid"] > 0;
        cell.setText("info/short", allied ? "[" + player.text("unionsname") + "]" : "");
        showAllianceRank(cell, allied, player["job"]);
        cell.setText("info/name", nameAndLevel(player.text("name"), player["level"]));
        box.setTag(Tag(uid));
    }
    box.setChecked(player["select"] == 1);
    // No slide here: cells drawn while scrolling should appear in place. The slide belongs to the
    // moment the edit mode starts.
    layOutEditMode(cell, false);
}

// Shows or hides the check box, and on request lets the cell's content glide in.
void chatFriends::layOutEditMode(Widget& cell, bool slide) {
    auto& box = cell.child<Widget>("selected");
    box.setVisible(_ineditor);
    if (!slide || !_ineditor) return;
    Node& content = *box.parent();
    const Vec2 at = content.position();
    // The content starts 50 to the left and moves back to its place: from 70 to 120 if it stands
    // at x 120. The box fades in over the same half second.
    content.setPosition({at.x - kSlide, at.y});
    content.run(act::expoOut(act::moveTo(kSlideSeconds, at)));
    box.setOpacity(0);
    box.run(act::fadeIn(kSlideSeconds));
}

void chatFriends::darwApplyItem(Widget& cell, int row) {
    const NetTable* table = tableOf(kInviteList);
    if (!table || row >= table->rowCount()) return;
    const ConstTableRow player = table->row(row + 1);
    const Id uid = player["uid"];
    auto& face = cell.child<Widget>("face");
    // Comes before the early return, so that a cell which keeps its player is made visible too.
    cell.setVisible(true);
    // Everything below depends on the player alone, handlers included, so a cell with the same uid
    // is already complete.
    if (Id(face.tag()) == uid) return;
    face.setTag(Tag(uid));
    face.setPicture("face", getPlayerIcon(player.as<int>("face")));
    face.onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) onShowPlayer(uid);
    });
    cell.child<Widget>("yes").onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) answerInvitation(uid, int(FriendOperation::Accept));
    });
    cell.child<Widget>("no").onTouch([this, uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase)) answerInvitation(uid, int(FriendOperation::Refuse));
    });
    const bool allied = player["unionid"] > 0;
    // Invitations hold the rank in "ulevel" and the alliance in "short", where the friend rows use
    // "job" and "unionsname".
    showAllianceRank(cell, allied, player["ulevel"]);
    const std::string name = nameAndLevel(player.text("name"), player["level"]);
    cell.setText("info/name", allied ? "[" + player.text("short") + "]" + name : name);
}

void chatFriends::onShowPlayer(Id uid) const {
    if (uid == dd.uid) return;
    pop.onShowPopDialog(screen::power2, uid);
}

// Opens a chat with friends only: a blocked player who isn't in the friend table gets no answer to
// the tap. In edit mode a tap on the row does nothing, so marking can't open a chat by accident.
void chatFriends::onShowPrivate(Id uid) const {
    if (_ineditor || uid == dd.uid || !dd.myfriends) return;
    if (const auto friendRow = dd.myfriends.findRow("uid", uid)) {
        _parant.onShowPrivate(uid, friendRow.text("name"), OpenedFrom::Friends);
    }
}

// The mark goes to the box for the eye and to the table for operate(), which never looks at the
// boxes. It also survives the cell being reused for another row.
void chatFriends::onMark(Widget& box, int kind) {
    auto& check = static_cast<CheckBox&>(box);
    const bool marked = !check.isChecked();
    check.setChecked(marked);
    NetTable* table = writableTable(kind);
    if (!table) return;
    for (const auto row : *table) {
        if (row["uid"] == Id(box.tag())) row.set("select", marked ? 1 : 0);
    }
}

// Starts the edit mode for the friends or, on that page, the blacklist, with all marks cleared,
// since those of an earlier round stay in the table.
void chatFriends::editFriends() {
    const int kind = _index == FriendPage::Blacklist ? kBlackList : kFriendList;
    _widget.show("pannel/editor", false);
    // Set before the cells are laid out below, as layOutEditMode reads it.
    _ineditor = true;
    _widget.show(kind == kFriendList ? "pannel/infos" : "pannel/blackinfo", true);
    if (NetTable* table = writableTable(kind)) {
        for (const auto row : *table) row.set("select", 0);
    }
    TableView& shown = list(kind);
    for (int row = 0; row < shown.rowCount(); ++row) {
        // Rows without a cell at the moment are skipped; they get their box from darwItem when
        // they scroll into view.
        if (Widget* cell = shown.findCell(row)) {
            cell->child<CheckBox>("selected").setChecked(false);
            layOutEditMode(*cell, true);
        }
    }
}

// The flag is cleared first and the list then reloaded, so that each cell is redrawn without its
// box. The marks stay in the table until editFriends clears them.
void chatFriends::returnFriends() {
    const int kind = _index == FriendPage::Blacklist ? kBlackList : kFriendList;
    _ineditor = false;
    _widget.show("pannel/editor", true);
    _widget.show("pannel/infos", false);
    _widget.show("pannel/blackinfo", false);
    list(kind).reloadData();
}

void chatFriends::delFriends() {
    operate(kFriendList, int(FriendOperation::Delete));
}

void chatFriends::blockFriends() {
    operate(kFriendList, int(FriendOperation::Block));
}

void chatFriends::delBlack() {
    operate(kBlackList, int(FriendOperation::Unblock));
}

// Sends all marked players in a single request; with none marked nothing is sent. The list doesn't
// change here but when the answer arrives.
void chatFriends::operate(int kind, int operation) {
    std::vector<Id> marked;
    if (const NetTable* table = tableOf(kind)) {
        for (const auto row : *table) {
            if (row["select"] == 1) marked.push_back(row["uid"]);
        }
    }
    if (!marked.empty()) friendSetting(FriendOperation(operation), marked);
}

// Invitations are answered one at a time, straight from the buttons of the row.
void chatFriends::answerInvitation(Id uid, int operation) {
    if (uid == dd.uid) return;
    friendSetting(FriendOperation(operation), {uid});
}

// Runs for each answer to friendSetting, including invitations sent from the search page. A
// refused request changes nothing.
void chatFriends::onDealFriendsBack(const FriendSettingResult& result) {
    if (refuse(result.code)) return;
    switch (result.operation) {
        case FriendOperation::Invite: tip("成功发送好友邀请", TipStyle::Good); break;
        case FriendOperation::Accept:
        case FriendOperation::Refuse:
            // The list is reloaded only if it is on screen, since opening the page loads it
            // anyway. The parent's tag is updated in either case, as the number of waiting
            // invitations may have changed.
            if (_index == FriendPage::Invitations) reloadInvitations();
            _parant.updateTag();
            break;
        case FriendOperation::Delete: updateView(kFriendList); break;
        case FriendOperation::Unblock: updateView(kBlackList); break;
        default: break;
    }
}

// Unlike updateView, this keeps the scroll position of a long list, so a player answering one
// invitation after another doesn't lose their place.
void chatFriends::reloadInvitations() {
    TableView& invitations = list(kInviteList);
    const int rows = rowsOf(kInviteList);
    setSysinfo(rows == 0, "暂时没有玩家邀请");
    invitations.reloadData();
    // At 144 a row, 8 rows take 1152 and fit into 1280, so the list goes to the top; 9 rows take
    // 1296 and stay where they were scrolled to.
    if (rows == 0 || float(rows) * kCellHeight <= kScreenHeight) invitations.scrollToTop();
}

// Changes, not the pages of a load.
void chatFriends::onFriendList(const SocialListResult& result) {
    if (result.code.ok() && result.kind != ListKind::Page) updateView(kFriendList);
}

// Same rule as for the friends: the pages of a load are passed over, so the list isn't thrown back
// to the top for each one.
void chatFriends::onInviteList(const SocialListResult& result) {
    if (result.code.ok() && result.kind != ListKind::Page) updateView(kInviteList);
}

}  // namespace qelt
