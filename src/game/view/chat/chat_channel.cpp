// The dialog's channel views: the lines of the world, the alliance, a private or a group conversation, ten at a time
// from the local table, older ones from the table or the chat service, and the input bars.
#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/ui/edit_box.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_add_members.h"
#include "game/view/chat/chat_friends.h"
#include "game/view/chat/chat_group.h"
#include "game/view/chat/chat_layer.h"
#include "message/chat_message.h"
#include "message/social/conversations.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kPage = kChatPageSize;
// The most lines a channel holds: new ones at the foot push out the oldest, older ones at the head the newest.
constexpr std::size_t kMostRows = 200;
constexpr float kScrollSeconds = 0.5F;
constexpr float kNudgeSeconds = 0.3F;
constexpr float kNudge = 20;

// Private and group chats are told apart by a target id; the world and the alliance have one
// thread each. Paging state, input bar and unread counters all follow this split.
bool isConversation(ChatChannel kind) {
    return kind == ChatChannel::Private || kind == ChatChannel::Group;
}

// Joins the channel's number and the id, so a player and a group with the same id keep separate
// counters.
std::string counterKey(ChatChannel kind, Id id) {
    return fmt::format("{}_{}", int(kind), id);
}

// True for an empty text too, as all_of holds for an empty range. Only spaces count, not tabs or
// line breaks.
bool isBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' '; });
}

}  // namespace

// The open channel, or the open conversation.
ChatThread chatLayer::thread() const {
    return {.type = Long(_chattype), .target = isConversation(_chattype) ? std::optional(_targetid) : std::nullopt};
}

NetTable chatLayer::viewRows(const ChatSpan& span) const {
    return chatLines(qz.dbmanager, thread(), span);
}

// Shared start of the four onShow methods. It empties the view and sets the channel; the caller
// then resets its own paging and either reads the local table or asks the service.
void chatLayer::openView(ChatChannel kind, Id target, const std::string& title) {
    setTitleExactly(title);
    _lines.clear();
    lists().refresh();
    show("chatpanel", true);
    // Holds back getMoreMessage until the first lines are in; showMessages and insertMessages set
    // it again.
    _getMore = false;
    const bool conversation = isConversation(kind);
    show("chatpanel/chatInput", !conversation);
    show("chatpanel/privateInput", conversation);
    _chattype = kind;
    _targetid = target;
    // Last, because it reads the _chattype set above.
    showNoLines();
}

void chatLayer::showNoLines() {
    show("chatpanel/nolines", isConversation(_chattype) && _lines.empty());
}

void chatLayer::onShowWorld() {
    openView(ChatChannel::World, 0, langString("世界"));
    // With the last shown id at 0, the rows read below count as new and raise it again.
    _lastID[1] = 0;
    setReturnFun();
    // Adverts are world lines too, whatever their target.
    showMessages(viewRows({.range = ChatSpan::Range::After, .limit = kPage}), false);
}

void chatLayer::onShowUnion() {
    openView(ChatChannel::Alliance, dd.myUnion["unionid"], langString("联盟"));
    _lastID[2] = 0;
    dd.myinfo.set("chat_union", 0);
    updateTag();
    setReturnFun();
    // The first opening asks the service and lets onChatMessage show the answer; later ones read
    // what the local table holds by then.
    if (!_firstUnion) {
        qz.net->rpc(onPeakChatMessage(ChatChannel::Alliance, _targetid), Mask::Clear);
        _firstUnion = true;
        return;
    }
    showMessages(viewRows({.range = ChatSpan::Range::After, .limit = kPage}), false);
}

// Shows no lines itself. The reset paging entry has a lastShown of 0, by which onChatMessage
// recognises the answer to this request as the first page and fills the view from the table.
void chatLayer::onShowPrivate(Id uid, const std::string& name, OpenedFrom from) {
    openView(ChatChannel::Private, uid, name);
    _privateID[uid] = {};
    clearUnread(ChatChannel::Private, uid);
    setReturnFun([this, from] { privateReturn(from); });
    qz.net->rpc(onPeakChatMessage(ChatChannel::Private, uid), Mask::Clear);
    hideSubPanels();
    updateTag();
}

void chatLayer::onShowGroup(Id group, const std::string& name) {
    openView(ChatChannel::Group, group, name);
    _groupID[group] = {};
    clearUnread(ChatChannel::Group, group);
    setReturnFun([this] { privateReturn(OpenedFrom::Conversations); });
    qz.net->postMessage(onPeakChatMessage(ChatChannel::Group, group));
    hideSubPanels();
    updateTag();
}

// Clears the count both in the conversation's row, if there is one, and in the saved user value,
// so the old number doesn't come back from either.
void chatLayer::clearUnread(ChatChannel kind, Id id) {
    if (const TableRow conversation = findConversation(kind, id)) conversation.set("unread", 0);
    saveUserValue(UserValueType::UnreadChat, counterKey(kind, id), "0");
}

// Steps back one level per call: first the picker, then the open chat, then the dialog itself.
// `from` picks the list that the chat was opened from.
void chatLayer::privateReturn(OpenedFrom from) {
    if (isPickerShown()) return closePicker();
    if (child("chatpanel").isVisible()) {
        show("chatpanel", false);
        // With no channel set, onChatMessage treats pushed lines as belonging to a closed chat and
        // updates the tags.
        _chattype = {};
        return from == OpenedFrom::Friends ? onShowFriend() : onShowChatGroup();
    }
    if (!onReturn()) pop.onClosePopDialog(screen::chat);
}

// Returns a reference so callers can raise the id in place. For a private or group target not seen
// before, the map creates an entry with its defaults.
Id& chatLayer::lastShown(ChatChannel kind, Id target) {
    switch (kind) {
        case ChatChannel::Private: return _privateID[target].lastShown;
        case ChatChannel::Group: return _groupID[target].lastShown;
        default: return _lastID[std::size_t(kind)];
    }
}

// Searches the maps without operator[], so that a mere question doesn't add an entry and the
// method can stay const.
bool chatLayer::atStart(ChatChannel kind, Id target) const {
    const auto in = [target](const std::map<Id, ConversationPaging>& paging) {
        const auto found = paging.find(target);
        return found != paging.end() && found->second.atStart;
    };
    switch (kind) {
        case ChatChannel::Private: return in(_privateID);
        case ChatChannel::Group: return in(_groupID);
        // For the world and the alliance, _lastID holds two things: the last shown id at the
        // channel's number, and two places further a flag that is 1 once the start is reached. The
        // flag of channel 1 is thus at index 3.
        default: return _lastID[std::size_t(kind) + 2] == 1;
    }
}

void chatLayer::markStart(ChatChannel kind, Id target) {
    switch (kind) {
        case ChatChannel::Private: _privateID[target].atStart = true; break;
        case ChatChannel::Group: _groupID[target].atStart = true; break;
        default: _lastID[std::size_t(kind) + 2] = 1; break;
    }
}

// Adds rows at the foot, in id order whatever order they were read in. Without a `move` value the
// list glides to the bottom; with false it jumps there, unless fewer than ten lines are held.
void chatLayer::showMessages(const NetTable& rows, std::optional<bool> move) {
    if (rows.empty()) return;
    std::vector<ConstTableRow> ascending;
    for (const auto row : rows) ascending.push_back(row);
    std::ranges::sort(ascending, {}, [](ConstTableRow row) { return row["id"]; });
    for (const ConstTableRow row : ascending) {
        // Reads can overlap with lines already shown, so an id that is held is skipped.
        if (holds(row["id"])) continue;
        _lines.push_back(lineOf(row));
        Id& last = lastShown(row.as<ChatChannel>("type"), row["targetid"]);
        // max keeps the id from falling back when an older row is added; readNewLines reads on
        // from this value.
        last = std::max(last, row["id"]);
    }
    // With 200 lines held and 10 added, the first 10 are erased, which are the oldest.
    if (_lines.size() > kMostRows) _lines.erase(_lines.begin(), _lines.end() - std::ptrdiff_t(kMostRows));
    lists().refresh();
    showNoLines();
    if (move.value_or(true) || _lines.size() < std::size_t(kPage)) {
        lists().scrollToBottom(kScrollSeconds);
    } else {
        lists().scrollToBottom();
    }
    _getMore = true;
}

// Adds older rows at the head. Each is inserted at the front, so the newest must go first for the
// oldest to end on top. `ascending` means walking from row 1 to the last: right for rows read
// newest first, such as 49 down to 40. With false the walk starts at the last row, for rows read
// oldest first.
void chatLayer::insertMessages(const NetTable& rows, bool ascending) {
    if (rows.empty()) return;
    RowTable& list = lists();
    // Taken before the refresh, which lays the list out anew.
    const Vec2 before = list.offset();
    const int count = rows.rowCount();
    for (int i = 0; i < count; ++i) {
        const ConstTableRow row = rows.row(ascending ? i + 1 : count - i);
        if (holds(row["id"])) continue;
        _lines.insert(_lines.begin(), lineOf(row));
    }
    if (_lines.size() > kMostRows) _lines.resize(kMostRows);
    list.refresh();
    showNoLines();
    if (isConversation(_chattype)) {
        Id& last = lastShown(_chattype, _targetid);
        // If nothing was shown yet, the newest of these rows becomes the mark for later reads.
        // Both sides of the choice name the newest row, as in the walk above.
        if (last <= 0) last = rows.row(ascending ? 1 : count)["id"];
    }
    // The rows that were on screen stay where they were; then the content shows that rows came above it.
    list.scrollTo(before);
    _getMore = true;
    list.scrollBy({0, -kNudge}, kNudgeSeconds);
}

// Reads oldest first, so the lines that directly follow the last shown one come first within the
// limit.
void chatLayer::readNewLines() {
    const Id last = lastShown(_chattype, _targetid);
    showMessages(viewRows({.range = ChatSpan::Range::After, .bound = last, .newestFirst = false, .limit = kPage}));
}

// Handles two kinds of news about lines that are already in the local table: a push of new ones,
// and the answer to a request for older ones. The result carries a count and no text, so the lines
// are read through viewRows.
void chatLayer::onChatMessage(const ChatLines& result) {
    showWaiting(false);
    if (refuse(result.code)) return;
    const ChatChannel kind = result.kind;
    const bool isOpen = _chattype == kind && (!isConversation(kind) || _targetid == result.target);
    if (result.action == ChatAction::Pushed) {
        if (isConversation(kind)) {
            if (isOpen) {
                // The player is looking at this chat, so its new lines count as read at once.
                clearUnread(kind, result.target);
            } else {
                updateTag();
                if (_type == ChatTab::Private && _groupPannel) _groupPannel->updateView();
            }
        } else if (kind == ChatChannel::Alliance) {
            if (isOpen) {
                dd.myinfo.set("chat_union", 0);
            } else {
                updateTag();
            }
        }
        if (isOpen) readNewLines();
        return;
    }

    // Fewer rows than a page, say 7 of 10, means the service has nothing older. This is noted
    // before the check below, so it is kept even if the player has moved to another chat.
    if (result.count < kPage) markStart(kind, result.target);
    if (!isOpen || (!isConversation(kind) && _targetid != result.target)) return;
    // Nothing shown yet: this answers the request made on opening, so the lines go in as a first
    // page and the list ends at the bottom.
    if (kind != ChatChannel::World && lastShown(kind, result.target) == 0) {
        return showMessages(viewRows({.limit = kPage}));
    }
    // Otherwise the answer holds lines older than those on screen. The oldest `count` rows of the
    // table are read and put at the head.
    if (result.count > 0) insertMessages(viewRows({.newestFirst = false, .limit = int(result.count)}), false);
}

void chatLayer::onPushedLines(int channel, int count) {
    onChatMessage({Code{0}, ChatChannel(channel), count, ChatAction::Pushed, 0});
}

void chatLayer::getMoreMessage() {
    if (!_getMore) return;
    const auto oldest = std::ranges::min_element(_lines, {}, &ChatRowLine::id);
    // The held line with the smallest id; 0 if none is held.
    const Id bound = oldest == _lines.end() ? 0 : oldest->id;
    const NetTable local = viewRows({.range = ChatSpan::Range::Before, .bound = bound, .limit = kPage});
    if (atStart(_chattype, _targetid) || local.rowCount() == kPage) return insertMessages(local, true);
    showWaiting(true);
    qz.net->postMessage(onPeakChatMessage(_chattype, _targetid));
}

void chatLayer::onSendMessage(TouchPhase phase) {
    if (phase == TouchPhase::Ended) sendMessage();
}

void chatLayer::sendMessage() {
    // The open channel decides which of the two boxes is read; with no channel the wide one is
    // taken.
    const bool wide = _chattype == ChatChannel::World || _chattype == ChatChannel::Alliance || !hasChannel();
    std::string text = (wide ? _chatbox : _privatebox)->text();
    if (qz.phone.isAndroid() && platform_isInputVisable()) {
        // On Android, while the system input is up, the text comes from there and not from the
        // box.
        text = platform_updateInputText(0, true).value_or("");
    }
    // Both boxes are emptied before the checks, so a text that is turned down below is gone from
    // the box as well.
    _chatbox->setText("");
    _privatebox->setText("");
    if (isBlank(text)) return;
    if (_chattype == ChatChannel::Alliance && dd.myUnion["unionid"] <= 0) {
        return tip("您当前尚未加入联盟");
    }
    if (isConversation(_chattype) && _targetid <= 0) return;
    if (!hasChannel()) return;
    qz.net->postMessage(sendLineRequest(_chattype, _targetid, text));
}

}  // namespace qelt
