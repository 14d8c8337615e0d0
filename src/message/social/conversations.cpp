/*
 * Keeps the private conversations and groups in `dd.myChatHistroy` and brings together unread
 * counts from the device, the group list and the offline lines. A chat login opens
 * `dd.conversationLoad`. The friends' last page creates the conversations and asks for the groups,
 * whose last page marks the load as listed. The offline lines arrive independently and wait in the
 * same object; whichever comes second starts the merge, which uses the load up. From then on,
 * pushed lines update the row and the stored counter together.
 */
#include "message/social/conversations.h"

#include <map>

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/social.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {

// The newest of the lines that a conversation got while the player was away, and how many they are.
struct OfflineLines {
    ChatChannel kind{};
    Id id = 0;
    Count unread = 0;
    Seconds time = 0;
    std::string message;
    Id mid = 0;
};

// From a chat login until the offline lines are merged. They come at the end of the blacklist's load, but need the
// conversations that the loads of the friends and the groups bring.
struct ConversationLoad {
    // True once no more friends or groups are awaited, which includes the case that one of their
    // replies failed.
    bool listed = false;
    // Has no value until the reply comes. A reply without lines leaves an empty vector here, and
    // that still completes the load.
    std::optional<std::vector<OfflineLines>> offline;
    std::map<std::string, Count> unreadOnServer;  // by counter key
};

namespace {

constexpr int kName = 15, kTag = 3, kMemberNames = 127;

// The unread counters

std::string counterKey(ChatChannel kind, Id id) {
    // The stored counters and `unreadOnServer` share this form, so changing it would cut off the
    // counts already on the device. A kind numbered 2 with id 57 gives "2_57".
    return fmt::format("{}_{}", int(kind), id);
}

std::string counterKey(ConstTableRow conversation) {
    return counterKey(conversation.as<ChatChannel>("type"), conversation["id"]);
}

Count storedUnread(const std::string& key) {
    const NetTable counters = getUserTypeValues(UserValueType::UnreadChat);
    for (const auto counter : counters) {
        if (counter.text("key") == key) return counter["value"];
    }
    return 0;
}

void storeUnread(const std::string& key, Count unread) {
    saveUserValue(UserValueType::UnreadChat, key, std::to_string(unread));
}

// The list

NetTable groupRecords() {
    return NetTable::plain({"id", textCol("names", kMemberNames), "master", textCol("name", kName), "members", "power",
                            "unread", "level", textCol("short", kTag), "ulevel"});
}

void createList() {
    // A new list starts without stored group lines. The private ones stay, because
    // `createChatHistory` rebuilds conversations from them.
    qz.dbmanager.sql_query("delete from client_chat_history where type = ?", {ChatChannel::Group});
    NetTable list = groupRecords();
    // These columns belong to the kept list alone. `groupRecords` leaves them out because it also
    // describes the rows of the group list's reply.
    for (const TableColumn& column :
         TableColumns{"mid", "type", "time", textCol("message", kChatTextWidth), "rule", "select"}) {
        list.addCol(column);
    }
    dd.myChatHistroy = std::move(list);
}

void needList() {
    if (!dd.myChatHistroy) createChatHistory();
}

TableRow obtainConversation(ChatChannel kind, Id id) {
    const TableRow found = findConversation(kind, id);
    // Id and type are set at once because `findConversation` matches on both; a row lacking either
    // would be appended again at the next call.
    return found ? found : dd.myChatHistroy.append().set("id", id).set("type", kind);
}

// Only a friend's lines bring a conversation back.
TableRow findOrReopen(ChatChannel kind, Id id) {
    const bool reopens = kind == ChatChannel::Private && ChatControl::checkIsFriend(id);
    return reopens ? obtainConversation(kind, id) : findConversation(kind, id);
}

// Each count becomes the stored one plus the server's. What the row showed is left out: it is the stored one already.
void mergeOffline(ConversationLoad load) {
    needList();
    for (const OfflineLines& lines : *load.offline) {
        findOrReopen(lines.kind, lines.id).set("time", lines.time).set("message", lines.message).set("mid", lines.mid);
        // This replaces the count that `holdGroup` noted for the same group. Adding the two would
        // count the server's lines twice.
        load.unreadOnServer[counterKey(lines.kind, lines.id)] = lines.unread;
    }
    qz.dbmanager.transaction([&] {
        for (const auto conversation : dd.myChatHistroy) {
            const std::string key = counterKey(conversation);
            // A key missing from the map gives 0, so a conversation with nothing new keeps its
            // stored count. With 3 stored and 2 from the server, both the row and the counter
            // become 5.
            const Count unread = storedUnread(key) + load.unreadOnServer[key];
            conversation.set("unread", unread);
            storeUnread(key, unread);
        }
    });
}

// Callers make sure that `dd.conversationLoad` is not null. It does nothing until both halves of
// the load are there, in whichever order they come.
void mergeWhenReady() {
    if (!dd.conversationLoad->listed || !dd.conversationLoad->offline) return;
    // The load is taken out of `dd` before the merge, so it is merged once; a second run would add
    // the server's counts again. It also switches `addUnreadLines` back to storing the row's own
    // count.
    mergeOffline(std::move(*std::exchange(dd.conversationLoad, nullptr)));
}

// The readers

Code getOutLineMessageBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    std::vector<OfflineLines> offline;
    for (OfflineRecord& lines : decode<Rows<OfflineRecord>>(m).rows) {
        offline.push_back(
            {lines.kind, lines.id, lines.unread, lines.time, std::move(lines.message.value), lines.mid.value});
    }
    // Outside a login no friends or groups are awaited, so this load begins as listed and is
    // merged right away.
    if (!dd.conversationLoad) dd.conversationLoad = std::make_shared<ConversationLoad>(ConversationLoad{true});
    dd.conversationLoad->offline = std::move(offline);
    mergeWhenReady();
    return code;
}

void holdGroup(ConstTableRow group) {
    needList();
    const TableRow conversation = obtainConversation(ChatChannel::Group, group["id"]).assign(group);
    // The row now shows the server's count alone, which the merge disregards, so it is noted here
    // to be added to the stored one.
    if (dd.conversationLoad) dd.conversationLoad->unreadOnServer[counterKey(conversation)] = group["unread"];
}

SocialListResult getGroupListBack(Message& m) {
    SocialListResult result{m.getCode()};
    if (!result.code.ok()) {
        // The offline lines may already be waiting, and after a failure no further page will come
        // to release them.
        endConversationLoad();
        return result;
    }
    const auto shown = decode<ListPageShown>(m);
    result.kind = shown.kind;
    const Long page = shown.page;
    const NetTable groups = m.getRows(groupRecords());

    for (const auto group : groups) {
        result.kind == ListKind::Delete ? removeConversation(ChatChannel::Group, group["id"]) : holdGroup(group);
    }
    if (result.kind == ListKind::Page) {
        // A full page may have a successor, so a last page that is exactly full costs one more
        // request, whose short reply then ends the load. Replies of other kinds are single updates
        // and must do neither.
        groups.rowCount() >= kChatPageSize ? cmd::getGroupList(page + 1) : endConversationLoad();
    }
    return result;
}

CreatedGroup createGroupBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const NetTable group = m.getRow(NetTable::plain({"id", textCol("names", kMemberNames), "rule", "members"}));
    m.skip();

    needList();
    const TableRow conversation = obtainConversation(ChatChannel::Group, group["id"]).assign(group.row(1));
    // The reply's row has no name or master column. The creator is the player, so both are filled
    // in from their own data.
    conversation.set("name", dd.myinfo.text("name")).set("master", dd.uid);
    return {code, group["id"]};
}

GroupMembers getGroupMembersBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    GroupMembersListed listed = decode<GroupMembersListed>(m);
    GroupMembers members{code, listed.kind, listed.group, listed.total, listed.page};
    for (GroupMemberRecord& p : listed.rows) {
        members.rows.push_back({.uid = p.uid,
                                .name = std::move(p.name.value),
                                .face = p.face,
                                .unionsname = std::move(p.unionsname.value),
                                .ulevel = p.ulevel,
                                .serverid = p.serverid,
                                .level = p.level});
    }
    return members;
}

GroupOperationResult groupMemberSettingBack(Message& m) {
    GroupOperationResult result{m.getCode()};
    if (!result.code.ok()) return result;
    const auto operated = decode<GroupOperated>(m);
    const Id group = operated.group;
    result.operation = operated.operation;
    for (const GroupOperated::Member& member : operated.members) result.uids.push_back(member.uid);

    // The list may not exist yet, and `findConversation` walks through it.
    needList();
    const bool gone = result.operation == GroupOperation::Leave || result.operation == GroupOperation::Dissolve;
    // Other operations, such as those on single members, leave the list as it is and only report
    // their uids.
    if (gone && findConversation(ChatChannel::Group, group)) {
        qz.dbmanager.sql_query("delete from client_chat_history where type = ? and targetid = ?",
                               {ChatChannel::Group, group});
        removeConversation(ChatChannel::Group, group);
    }
    return result;
}

std::optional<GroupSetting> groupSettingBack(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    const auto set = decode<GroupSettingOrder>(m);
    return GroupSetting{set.group, set.setting};
}

}  // namespace

Message createGroupRequest(const std::vector<Id>& members) {
    return request(kCreateGroup, {members});
}

Message groupMembersRequest(Id group, Long page) {
    return request(kGroupMembers, {group, page});
}

Message groupOperationRequest(GroupOperation operation, Id group, const std::vector<Id>& uids) {
    return request(kGroupOperation, {operation, group, uids});
}

Message groupSettingRequest(Id group, std::string_view newName, Long setting) {
    return request(kGroupSetting, {group, newName, setting});
}

void getOutLineMessage(Seconds time) {
    qz.net->postMessage(request(kOfflineLines, {time}));
}

void cmd::getGroupList(Long page) {
    qz.net->postMessage(request(kGroupListPage, {page}));
}

void createChatHistory() {
    if (!dd.myChatHistroy) createList();
    // `findOrReopen` looks senders up among the friends, so that table has to exist before the
    // loop.
    if (!dd.myfriends) dd.myfriends = createFriendTable();
    // Beside max(), SQLite takes the other columns from the row that has the maximum.
    const NetTable lastLines = qz.dbmanager.sql_fetch_rows(
        "select targetid, time, max(id) from client_chat_history where type = ? group by targetid",
        {ChatChannel::Private});
    for (const auto line : lastLines) {
        // The 0 is provisional during a login: the merge replaces it with the stored count plus
        // the server's.
        findOrReopen(ChatChannel::Private, line["targetid"]).set("time", line["time"]).set("unread", 0);
    }
}

TableRow findConversation(ChatChannel kind, Id id) {
    for (const auto conversation : dd.myChatHistroy) {
        if (conversation.as<ChatChannel>("type") == kind && conversation["id"] == id) return conversation;
    }
    return {};
}

void removeConversation(ChatChannel kind, Id id) {
    if (const TableRow conversation = findConversation(kind, id)) dd.myChatHistroy.delRow(conversation.number());
}

void addUnreadLines(ChatChannel kind, Id id, int count, Seconds newest) {
    if (!dd.myChatHistroy) return;
    // A pushed private line opens a conversation even if its sender is not a friend, unlike in
    // `findOrReopen`. A group has to be listed already, otherwise its lines are not counted.
    const TableRow conversation =
        kind == ChatChannel::Private ? obtainConversation(kind, id) : findConversation(kind, id);
    if (!conversation) return;
    conversation.set("time", newest).add("unread", count);
    // Until the merge the row's count lacks the stored one, and must not replace it.
    const std::string key = counterKey(kind, id);
    // With 2 in the row and 3 new lines, 5 is stored. During a load with 7 stored, 10 is stored
    // instead, and the merge later adds the server's count to that.
    storeUnread(key, dd.conversationLoad ? storedUnread(key) + count : conversation["unread"]);
}

void beginConversationLoad() {
    // A fresh object also drops whatever an unfinished earlier load had gathered.
    dd.conversationLoad = std::make_shared<ConversationLoad>();
    // Removing these rows loses nothing, since `storedUnread` gives 0 for a key it doesn't find,
    // and it keeps the table that it scans short.
    qz.dbmanager.sql_query("delete from client_set where uid = ? and type = ? and value = '0'",
                           {dd.uid, UserValueType::UnreadChat});
}

void endConversationLoad() {
    // Failed friend and group replies end up here too, and they can come when no load is under
    // way.
    if (!dd.conversationLoad) return;
    dd.conversationLoad->listed = true;
    mergeWhenReady();
}

void addConversationListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Chat_GetGroup, getGroupListBack);
    net.addEventListener(Qmb_GetGroupMembers, getGroupMembersBack);
    net.addEventListener(Qmb_Chat_GetOutLineMsg, getOutLineMessageBack);
    net.addEventListener(Qmb_Chat_CreateGroup, createGroupBack);
    net.addEventListener(Qmb_GroupSetting, groupSettingBack);
    net.addEventListener(Qmb_ChatGroupSetting, groupMemberSettingBack);
}

}  // namespace qelt
