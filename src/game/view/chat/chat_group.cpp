/*
 * Fills the conversation list from dd.myChatHistroy and turns taps on its rows into open
 * conversations, shared links, leave requests or the member picker. The choice of rows is not
 * cached: shownRows() makes it anew for the count, for a cell and for the empty notice. Replies
 * arrive through the subscriptions of onInit() and lead either to a redraw with new badges or, for
 * members, to showGroupDetail(). That one asks for page after page through getGroupDetail() until
 * the list is complete, while _gid, _page and _members hold the progress.
 */
#include "game/view/chat/chat_group.h"

#include "engine/scene/actions.h"
#include "engine/ui/table_view.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/view/chat/chat_layer.h"
#include "message/share_link.h"
#include "message/social/conversations.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

// The lowest rank that a row shows: a job of 4 hides the badge, a job of 5 shows "5".
constexpr Long kShownRank = 5;
constexpr int kFaces = 4;
constexpr int kDefaultFace = 1001;
constexpr float kCloseDelay = 0.5F;
constexpr float kCellHeight = 144;

// The member list as it travels, and the mark of the picker.
NetTable memberTable() {
    return NetTable::plain({"uid", textCol("name", 15), "face", "serverid", "level", textCol("unionsname", 3), "job"});
}

// Gives an empty row where the friend table is absent, so callers test the row before they read
// it.
ConstTableRow friendOf(Id uid) {
    return dd.myfriends ? ConstTableRow(dd.myfriends.findRow("uid", uid)) : ConstTableRow();
}

std::string groupTitle(Id group) {
    const TableRow row = findConversation(ChatChannel::Group, group);
    return langString("{0}的聊天组", {playerText(row ? row.text("name") : "")});
}

}  // namespace

chatGroup::chatGroup(chatLayer& parent, Widget& widget) : _parant(parent), _widget(widget) {}

TableView& chatGroup::list() const {
    return _widget.child<TableView>("groups/list");
}

void chatGroup::onInit() {
    // The list source and the taps belong to the widget and are set once; the subscriptions below
    // are made at each showing, because onClose() drops them.
    if (!_init) {
        _init = true;
        list().setSource(
            _widget.child<Widget>("item"), [this] { return int(shownRows().size()); },
            [this](Widget& cell, int index) { drawItem(cell, index); });
        _widget.onTap("addfriend", [this] { _parant.onShowFriends(); });
        _widget.onTap("addfriend/addbtn", [this] { _parant.onShowFriends(); });
    }
    NetLayer& net = *qz.net;
    // onEnd() leaves the subscriptions in place, so coming back to this tab would add a second
    // set, and a page of members would then be appended twice.
    _callbacks.clear();
    _callbacks.push_back(
        net.registerEvent(Qmb_Chat_GetGroup, [this](const SocialListResult& r) { onUpdateGroup(r.code); }));
    _callbacks.push_back(
        net.registerEvent(Qmb_ChatGroupSetting, [this](const GroupOperationResult& r) { onUpdateGroup(r.code); }));
    _callbacks.push_back(net.registerEvent(Qmb_GetGroupMembers, [this](const GroupMembers& r) { showGroupDetail(r); }));
    _widget.setVisible(true);
    list().reloadData();
    list().scrollToTop();
    _widget.show("empty", shownRows().empty());
    platform_showWaiting(false);
}

// A zero _gid also makes showGroupDetail() drop a member page that arrives after the tab was left.
void chatGroup::onEnd() {
    _gid = 0;
    _page = 0;
    _members.reset();
    _widget.setVisible(false);
}

void chatGroup::onClose() {
    _callbacks.clear();
}

// A group whose owner is unknown takes no place.
std::vector<int> chatGroup::shownRows() const {
    // Holds table row numbers, not list positions. For a private conversation, a group without a
    // known owner and an owned group, it holds the first and third rows, so list index 1 draws the
    // third.
    std::vector<int> rows;
    if (!dd.myChatHistroy) return rows;
    for (const auto row : dd.myChatHistroy) {
        if (row.as<ChatChannel>("type") == ChatChannel::Private || row["master"] != 0) rows.push_back(row.number());
    }
    return rows;
}

void chatGroup::updateView() {
    if (!dd.myChatHistroy || !_widget.isVisible()) return;
    _widget.show("empty", shownRows().empty());
    list().reloadData();
    // Rows that all fit leave nothing to scroll: 5 rows take 720, so a list 800 high goes back to
    // its top, while 6 rows take 864 and keep their offset.
    if (float(shownRows().size()) * kCellHeight <= list().size().height) list().scrollToTop();
}

void chatGroup::drawItem(Widget& cell, int index) {
    const std::vector<int> rows = shownRows();
    // The rows are chosen anew here, so an index from an earlier, longer choice is ignored.
    if (index >= int(rows.size())) return;
    const ConstTableRow conversation = dd.myChatHistroy.row(rows[std::size_t(index)]);
    const bool isPrivate = conversation.as<ChatChannel>("type") == ChatChannel::Private;
    const Id id = conversation["id"];
    auto& face = cell.child<Widget>("face");
    auto& faces = cell.child<Widget>("faces");
    auto& editor = cell.child<Widget>("editor");
    // The face's tag remembers whose private conversation the cell last drew. It has to be
    // compared before the visibility changes below. On a match only the badge, the handlers and
    // the time are renewed; a group is always drawn in full.
    const bool same = isPrivate && face.isVisible() && Id(face.tag()) == id;
    face.setVisible(isPrivate);
    faces.setVisible(!isPrivate);
    cell.show("info/chu_creator", !isPrivate);
    editor.setVisible(!isPrivate);
    cell.child<Badge>("tag").setCount(conversation["unread"]);

    // Asks for the strict tap, so a touch that dragged the list and then ended does not open a
    // row.
    const auto tapped = [](std::function<void()> action) {
        return [action = std::move(action)](Widget& sender, TouchPhase phase) {
            if (isChatTap(sender, phase, true)) action();
        };
    };
    // Set at each draw with the id captured by value, because the cell may have stood for another
    // conversation before.
    if (isPrivate) {
        cell.onTouch(tapped([this, id] { onShowPrivate(id); }));
        face.onTouch(tapped([this, id] { onShowPrivate(id); }));
    } else {
        cell.onTouch(tapped([this, id] { onShowGroup(id); }));
        faces.onTouch(tapped([this, id] { onShowGroup(id); }));
        editor.onTouch(tapped([this, id] { onShowGroupOptins(id); }));
    }
    const Seconds time = conversation["time"];
    cell.setText("info/chu_last", time > 0 ? labelValue(langString("最后发言时间"),
                                                        getTimeTips(getChatServerTime() - time), Colon::Narrow)
                                           : langString("尚无任何发言"));
    if (same) return;

    if (isPrivate) {
        face.setTag(Tag(id));
        const ConstTableRow partner = friendOf(id);
        if (!partner) return;
        face.setPicture("face", getPlayerIcon(partner.as<int>("face")));
        face.child("face").setLook(partner["online"] == 0 ? Look::Grey : Look::Normal);
        const bool allied = partner["unionid"] > 0;
        cell.setText("info/name", nameLevel(partner.text("name"), partner["level"]));
        const std::string rank = allied && partner["job"] >= kShownRank ? std::to_string(partner["job"]) : "";
        cell.setText("info/ulevel", rank);
        cell.show("info/ulevel", !rank.empty());
        cell.setText("info/short", allied ? "[" + partner.text("unionsname") + "]" : "");
        return;
    }
    face.setTag(0);
    faces.setTag(Tag(id));
    editor.setTag(Tag(id));
    cell.setText("info/name", conversation.text("name"));
    cell.setText("info/ulevel", "");
    cell.show("info/ulevel", false);  // a group has no rank: no empty badge under its owner
    cell.setText("info/short", "");
    // The label follows the same owner test as onShowGroupOptins(), so the two have to change
    // together.
    editor.setText("chu_label", langString(conversation["master"] == dd.uid ? "管理" : "退出"));
    // Every second item is a face number: slot 1 reads items[1], slot 2 reads items[3]. With
    // "a,1002,b" slot 1 shows face 1002, and slot 2 gets no picture because it needs four items.
    // An item that is no number falls back to kDefaultFace.
    const std::vector<std::string> items = Split(conversation.text("names"), ",");
    for (int slot = 1; slot <= kFaces; ++slot) {
        auto& picture = faces.child<Widget>(fmt::format("face{}", slot)).child<Widget>("face");
        const std::size_t item = std::size_t(2 * slot);
        if (items.size() < item) {
            picture.setPicture(kNoPicture);
        } else {
            picture.setPicture(getPlayerIcon(parseLong(items[item - 1]).value_or(kDefaultFace)));
        }
    }
}

void chatGroup::onShowPrivate(Id uid) {
    if (uid == dd.uid) return;
    if (const ConstTableRow partner = friendOf(uid)) {
        _parant.onShowPrivate(uid, partner.text("name"), OpenedFrom::Conversations);
    }
}

void chatGroup::onShowGroup(Id group) {
    // In share mode the tap sends the link instead of opening the group, and the dialog closes
    // half a second later.
    if (_parant.fromShare()) {
        qz.net->rpc(shareToGroupRequest(_parant.share(), group), Mask::Clear);
        performWithDelay(
            _widget, [this] { _parant.onReturnButtonClose(); }, kCloseDelay);
        return;
    }
    if (!findConversation(ChatChannel::Group, group)) return;
    _parant.onShowGroup(group, groupTitle(group));
}

void chatGroup::onShowGroupOptins(Id group) {
    const TableRow row = findConversation(ChatChannel::Group, group);
    if (!row) return;
    // Anyone but the owner leaves at once, with their own uid as the only member named; the owner
    // goes on to load the members.
    if (row["master"] != dd.uid) {
        qz.net->rpc(groupOperationRequest(GroupOperation::Leave, group, {dd.uid}), Mask::Clear);
        return;
    }
    onShowGroupDetail(group);
}

// Forgets the progress of an earlier load first, so members of two groups cannot mix in _members.
void chatGroup::onShowGroupDetail(Id group) {
    _gid = group;
    _page = 0;
    _members.reset();
    getGroupDetail();
}

void chatGroup::getGroupDetail() {
    // _page is the last page that came in, so 0 asks for page 1.
    qz.net->rpc(groupMembersRequest(_gid, _page + 1), Mask::Clear);
}

// The whole list is loaded before the picker opens.
void chatGroup::showGroupDetail(const GroupMembers& reply) {
    if (refuse(reply.code)) return;
    // Replies for another group, or after onEnd() has cleared _gid, must not reach the table.
    if (reply.kind != ListKind::Page || reply.group != _gid || _gid == 0) return;
    if (!_members) _members = memberTable();
    for (const ChatProfile& member : reply.rows) {
        _members->append()
            .set("uid", member.uid)
            .set("name", member.name)
            .set("face", member.face)
            .set("serverid", member.serverid)
            .set("level", member.level)
            .set("unionsname", member.unionsname)
            .set("job", member.ulevel);
    }
    // Counts the full pages before this one plus its rows. If a page held 20, a total of 45 would
    // give 20 + 20 = 40 after page 2 and ask for page 3, whose 5 rows reach 45 and end the
    // loading.
    if (reply.total > (reply.page - 1) * kChatPageSize + Count(reply.rows.size())) {
        _page = reply.page;
        return getGroupDetail();
    }
    // Added once all the rows are in, just before the picker takes the table.
    _members->addCol("select");
    _parant.showAddMember(*_members, _gid);
}

void chatGroup::onUpdateGroup(Code code) {
    if (refuse(code)) return;
    updateView();
    _parant.updateTag();
}

}  // namespace qelt
