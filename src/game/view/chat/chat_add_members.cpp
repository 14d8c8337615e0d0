/*
 * Runs the member picker, which works in two modes chosen by onInit: picking friends, or managing
 * the members of one group. Both keep their rows in _data, and a row's "select" column holds its
 * tick, so the list cells can be reused freely and picked() reads the choice from the table.
 * Confirming, kicking or dissolving sends a request through qz.net. A created group comes back
 * through the _created subscription, which lives from onInit to onEnd.
 */
#include "game/view/chat/chat_add_members.h"

#include "engine/ui/button.h"
#include "engine/ui/table_view.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/profile.h"
#include "framework/upward/toasts.h"
#include "game/view/chat/chat_layer.h"
#include "message/social/conversations.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Values of _index. The mode decides which buttons show, and in drawItem which columns tell
// whether a player is allied.
constexpr int kPicking = 1, kManaging = 2;
constexpr Long kShownRank = 5;

}  // namespace

chatAddMembers::chatAddMembers(chatLayer& parent, Widget& widget) : _parant(parent), _widget(widget) {}

TableView& chatAddMembers::list() const {
    return _widget.child<TableView>("friends/list");
}

bool chatAddMembers::isVisible() const {
    return _widget.isVisible();
}

// Taps and the list source are bound once, because they read _data and _index at the time of use.
// Later openings need just new data and a reload.
void chatAddMembers::onInit(const NetTable* members, Id group) {
    if (!_init) {
        _init = true;
        list().setSource(
            _widget.child<Widget>("item"), [this] { return _data ? _data->rowCount() : 0; },
            [this](Widget& cell, int row) { drawItem(cell, row); });
        _widget.onTap("pannel/infos/return", [this] { close(); });
        _widget.onTap("pannel/infos/sure", [this] { endSelected(); });
        _widget.onTap("pannel/options/return", [this] { close(); });
        _widget.onTap("pannel/options/del", [this] { kick(); });
        _widget.onTap("pannel/options/block", [this] { dissolve(); });
    }
    // Clears the rows of the last opening first; without a friend table the list would otherwise
    // show them again.
    _data.reset();
    if (!members) {
        _index = kPicking;
        // Assigning the new subscription replaces an earlier one. Managing a group creates
        // nothing, so that branch registers nothing.
        _created = qz.net->registerEvent(Qmb_Chat_CreateGroup, [this](const CreatedGroup& r) { onShowGroup(r); });
        // Taken through copyTo, since rows are removed and ticked here and the shared friend table
        // should keep its own.
        if (dd.myfriends) _data = dd.myfriends.copyTo();
        // The partner of the open private chat is left out because endSelected adds them to the
        // new group itself.
        if (_data && _parant.chattype() == ChatChannel::Private) _data->removeRow("uid", _parant.targetid());
        const bool none = !_data || _data->empty();
        _widget.show("chu_label", none);
        _widget.show("friends", !none);
        _widget.show("pannel", !none);
        _widget.show("pannel/infos", true);
        _widget.show("pannel/options", false);
    } else {
        _targetid = group;
        _index = kManaging;
        _data = members->copyTo();
        // The player's own row goes, so kick() can't send the player's own id.
        _data->removeRow("uid", dd.uid);
        _widget.show("chu_label", false);
        _widget.show("friends", true);
        _widget.show("pannel", true);
        _widget.show("pannel/infos", false);
        _widget.show("pannel/options", true);
    }
    // Must be read before setTitle, as close() puts this text back.
    _saveTitle = _parant.titleText();
    _parant.setTitle(_index == kPicking ? "选择好友" : "管理组员");
    _widget.setVisible(true);
    list().reloadData();
    list().scrollToTop();
    platform_showWaiting(false);
}

// Ends the picker without touching the title, for the path where another view has already set its
// own. Dropping _data makes the list's row count 0.
void chatAddMembers::onEnd() {
    _widget.setVisible(false);
    _created = {};
    _data.reset();
}

void chatAddMembers::close() {
    _parant.setTitleExactly(_saveTitle);
    onEnd();
}

void chatAddMembers::drawItem(Widget& cell, int row) {
    if (!_data || row >= _data->rowCount()) return;
    const ConstTableRow player = _data->row(row + 1);
    const Id uid = player["uid"];
    auto& box = cell.child<CheckBox>("selected");
    // The box doesn't switch itself: the touch handler sets both the tick and the row's "select",
    // which keeps the two in step.
    box.setToggles(false);
    box.setChecked(player["select"] == 1);
    box.setTag(Tag(uid));
    box.onTouch([this](Widget& sender, TouchPhase phase) {
        if (!isChatTap(sender, phase) || !_data) return;
        auto& tick = static_cast<CheckBox&>(sender);
        const bool was = tick.isChecked();
        tick.setChecked(!was);
        // The row is looked up by the uid in the tag, not by position, so the right player is
        // marked even if rows have moved.
        if (const TableRow picked = _data->findRow("uid", Id(sender.tag()))) picked.set("select", was ? 0 : 1);
    });
    auto& face = cell.child<Widget>("face");
    face.setTag(Tag(uid));
    face.setPicture("face", getPlayerIcon(player.as<int>("face")));
    face.onTouch([uid](Widget& sender, TouchPhase phase) {
        if (isChatTap(sender, phase) && uid != dd.uid) pop.onShowPopDialog(screen::power2, uid);
    });
    const bool grey = _index == kPicking && player["online"] == 0;
    face.child("face").setLook(grey ? Look::Grey : Look::Normal);
    // While picking, alliance membership is read from "unionid"; for group members a "job" above 0
    // stands for it.
    const bool allied = _index == kPicking ? player["unionid"] > 0 : player["job"] > 0;
    // With job 4 the text stays empty and the badge is hidden; with job 5 it shows "5".
    const std::string rank = allied && player["job"] >= kShownRank ? std::to_string(player["job"]) : "";
    cell.setText("info/ulevel", rank);
    cell.show("info/ulevel", !rank.empty());
    cell.setText("info/short", allied ? "[" + player.text("unionsname") + "]" : "");
    cell.setText("info/name", nameLevel(player.text("name"), player["level"]));
}

std::vector<Id> chatAddMembers::picked() const {
    std::vector<Id> uids;
    if (!_data) return uids;
    for (const auto row : *_data) {
        if (row["select"] == 1) uids.push_back(row["uid"]);
    }
    return uids;
}

// What confirming does depends on the channel open behind the picker. From a private chat the
// picks found a group with the partner; from a group they are invited; with neither open, on the
// conversations tab, one pick opens a private chat and two or more found a group.
void chatAddMembers::endSelected() {
    std::vector<Id> uids = picked();
    const ChatChannel open = _parant.chattype();
    if (open == ChatChannel::Private) {
        if (uids.empty()) return close();
        // The partner goes first: with partner 7 and picks 3 and 9 the request carries 7, 3, 9.
        // The picker stays open until onShowGroup gets the answer.
        uids.insert(uids.begin(), _parant.targetid());
        return qz.net->rpc(createGroupRequest(uids), Mask::Clear);
    }
    if (open == ChatChannel::Group) {
        if (!uids.empty()) {
            qz.net->rpc(groupOperationRequest(GroupOperation::Invite, _parant.targetid(), uids), Mask::Clear);
        }
        return close();
    }
    if (_parant.type() != ChatTab::Private) return;
    if (uids.size() == 1) {
        const TableRow chosen = _data->findRow("uid", uids.front());
        const std::string name = chosen.text("name");
        _parant.onShowPrivate(uids.front(), name, OpenedFrom::Conversations);
        // Calls onEnd and not close(), which would write the saved title over the name
        // onShowPrivate has just set.
        return onEnd();
    }
    if (uids.size() >= 2) qz.net->rpc(createGroupRequest(uids), Mask::Clear);
}

// A refused request leaves the picker open with its ticks, so the player can try again.
void chatAddMembers::onShowGroup(const CreatedGroup& result) {
    if (refuse(result.code)) return;
    if (!isVisible()) return;
    // Comes before the group is opened, because it restores the old title and would overwrite the
    // group's.
    close();
    const TableRow group = findConversation(ChatChannel::Group, result.id);
    if (group) _parant.onShowGroup(result.id, langString("{0}的聊天组", {playerText(group.text("name"))}));
}

void chatAddMembers::kick() {
    const std::vector<Id> uids = picked();
    if (uids.empty()) return;
    qz.net->rpc(groupOperationRequest(GroupOperation::Remove, _targetid, uids), Mask::Clear);
    close();
}

// Ticks play no part here: the request carries just the player's own uid.
void chatAddMembers::dissolve() {
    qz.net->rpc(groupOperationRequest(GroupOperation::Dissolve, _targetid, {dd.uid}), Mask::Clear);
    close();
}

}  // namespace qelt
