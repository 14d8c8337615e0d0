/*
 * Loads and updates the friends, the blacklist and the invitations, and answers player searches. A
 * list reply is read by `readList` and folded into its table in `dd` by `merge`, and a full page
 * makes the listener ask for the next. The friends' last page leads on to the conversations and
 * groups, the blacklist's last page to the offline lines. Replies of a kind other than
 * `ListKind::Page` change the tables without continuing this chain. Search results,
 * recommendations and profiles are returned and not kept in `dd`.
 */
#include "message/social/friends.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "message/social/conversations.h"
#include "protocol/social.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kName = 15, kTag = 3, kSignature = 31;

// Serves both as the shape of the reply's rows and as the kept table, because invitations have no
// panel flags.
NetTable createInviteTable() {
    return NetTable::plain({"uid", textCol("name", kName), "face", "unionid", textCol("unionname", kName),
                            textCol("short", kTag), "ulevel", "serverid", "level"});
}

// A reply of one of the three lists.
struct ListReply {
    ListKind kind{};
    Count total = 0;
    Long page = 0;
    NetTable rows;

    // A full page is the only sign that more may follow; `total` is not consulted. If the last
    // page happens to be exactly full, one more is requested, and its short reply ends the chain.
    bool hasNextPage() const { return kind == ListKind::Page && rows.rowCount() >= kChatPageSize; }
    // Not simply the opposite of `hasNextPage`: both are false for an update, which therefore
    // doesn't set off again what follows a load.
    bool isLastPage() const { return kind == ListKind::Page && !hasNextPage(); }
};

ListReply readList(Message& m, NetTable wireShape) {
    // The kind, total and page come before the rows in the message, so they have to be decoded
    // first.
    const auto shown = decode<ListPageShown>(m);
    return {shown.kind, shown.total, shown.page, m.getRows(std::move(wireShape))};
}

// The first page of a load replaces what an earlier login left.
void merge(const ListReply& reply, TableSlot& list, NetTable (*create)()) {
    // If page 1 brings players 5 and 7, they replace the old table. Page 2 with 7 and 9 then
    // leaves 5, 7 and 9, as the upsert by uid updates 7 instead of doubling it.
    if (!list || (reply.kind == ListKind::Page && reply.page <= 1)) list = create();
    for (const auto row : reply.rows) {
        if (reply.kind == ListKind::Delete) {
            list.removeRow("uid", row["uid"]);
        } else {
            list.upsert("uid", row["uid"]).assign(row);
        }
    }
}

// As the rows travel: without the panels' flags, which an update must leave alone.
NetTable friendRecords() {
    return NetTable::plain({"uid", textCol("name", kName), "face", "unionid", textCol("unionname", kName),
                            textCol("unionsname", kTag), "job", "online", "re3", "serverid",
                            textCol("singname", kSignature), "level", "fighting"});
}

NetTable blackRecords() {
    return NetTable::plain({"uid", textCol("name", kName), "face", "unionid", textCol("unionname", kName),
                            textCol("unionsname", kTag), "job", "serverid", textCol("singname", kSignature), "level",
                            "fighting"});
}

NetTable withPanelFlags(NetTable records) {
    records.addCol("effect");
    records.addCol("select");
    return records;
}

SocialListResult getfirendlistBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) {
        endConversationLoad();
        return {code};
    }
    NetTable shape = friendRecords();
    // The reply's rows have a column that the kept table lacks, so it is added to this shape and
    // not to `friendRecords`.
    shape.addStreamCol("reserved");
    const ListReply reply = readList(m, std::move(shape));

    if (reply.kind == ListKind::Delete) {
        for (const auto row : reply.rows) {
            // This has to come before the merge, which takes the deleted friends out of the very
            // table that `checkIsFriend` searches.
            if (ChatControl::checkIsFriend(row["uid"])) removeConversation(ChatChannel::Private, row["uid"]);
        }
    }
    merge(reply, dd.myfriends, createFriendTable);
    if (reply.hasNextPage()) getfirendlist(reply.page + 1);
    if (reply.isLastPage()) {
        // Only known friends get their conversation back from stored lines, so this waits for the
        // last page. Any earlier, friends from later pages would be passed over.
        createChatHistory();
        cmd::getGroupList(1);
    }
    sortFriendOnline();
    return {code, reply.kind};
}

SocialListResult getBlackListBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const ListReply reply = readList(m, blackRecords());
    merge(reply, dd.myBlackList, createBlackTable);
    if (reply.hasNextPage()) getBlackList(reply.page + 1);
    // The groups may still be loading at this point. The reply is then held in
    // `dd.conversationLoad` until they are done.
    if (reply.isLastPage()) getOutLineMessage(0);
    return {code, reply.kind};
}

SocialListResult searchInviteFriendListBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const ListReply reply = readList(m, createInviteTable());
    // This is the total that the server states, not the number of rows loaded so far.
    dd.myinfo.set("chat_friends", reply.total);
    merge(reply, dd.myFriendsInvite, createInviteTable);
    if (reply.hasNextPage()) searchInviteFriendList(reply.page + 1);
    return {code, reply.kind};
}

// The invitation itself comes as an update of the list.
void InviteBack(Message&) {}

FoundPlayers searchFriendListByNameBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    FoundPage found = decode<FoundPage>(m);
    FoundPlayers result{code, found.total, found.page};
    for (FoundRecord& p : found.rows) {
        // Filled by position, so the values must follow the order of the fields in `ChatProfile`.
        // Two strings in the wrong order would still compile.
        result.rows.push_back({p.uid, std::move(p.name.value), p.face, p.unionid, std::move(p.unionname.value),
                               std::move(p.unionsname.value), p.ulevel, p.serverid, std::move(p.singname.value),
                               p.level, p.fighting});
    }
    return result;
}

RecommendedFriends recommendFriendBack(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    RecommendedFriends result{code};
    // The loop binds to a data member of the temporary, which keeps the whole decoded object alive
    // until the loop ends, so its strings can be moved out.
    for (RecommendedPlayer& p : decode<Rows<RecommendedPlayer>>(m).rows) {
        result.rows.push_back({.uid = p.uid,
                               .name = std::move(p.name.value),
                               .face = p.face,
                               .unionid = p.unionid,
                               .unionsname = std::move(p.unionsname.value),
                               .ulevel = p.ulevel,
                               .serverid = p.serverid,
                               .singname = std::move(p.singname.value),
                               .level = p.level});
    }
    return result;
}

std::optional<ChatProfile> getUinfoBack(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    PlayerInfoRecord p = decode<PlayerInfoRecord>(m);
    return ChatProfile{p.uid,
                       std::move(p.name.value),
                       p.face,
                       p.unionid,
                       std::move(p.unionname.value),
                       std::move(p.unionsname.value),
                       p.ulevel,
                       p.serverid,
                       std::move(p.singname.value),
                       p.level,
                       p.fighting};
}

// What the other operations change arrives in a list reply.
void applyOperation(FriendOperation operation, Id uid) {
    switch (operation) {
        case FriendOperation::Accept:
        case FriendOperation::Refuse: dd.myFriendsInvite.removeRow("uid", uid); break;
        case FriendOperation::Delete:
            dd.myfriends.removeRow("uid", uid);
            // This takes the conversation's row off the list; the lines stored on the device are
            // not deleted here.
            removeConversation(ChatChannel::Private, uid);
            break;
        case FriendOperation::Unblock: dd.myBlackList.removeRow("uid", uid); break;
        default: break;
    }
}

FriendSettingResult friendSettingBack(Message& m) {
    const auto done = readAnswer<FriendSetting>(m);
    // After a failure the lists stay as they were, and the caller still gets the answer with its
    // code.
    if (!done.code.ok()) return done;
    for (const Id uid : done.uids) applyOperation(done.operation, uid);
    return done;
}

}  // namespace

NetTable createFriendTable() {
    return withPanelFlags(friendRecords());
}

NetTable createBlackTable() {
    return withPanelFlags(blackRecords());
}

void createSocialLists() {
    // Testing each slot by itself keeps lists that are already loaded.
    if (!dd.myfriends) dd.myfriends = createFriendTable();
    if (!dd.myBlackList) dd.myBlackList = createBlackTable();
    if (!dd.myFriendsInvite) dd.myFriendsInvite = createInviteTable();
}

// Online friends keep their order; each takes the place of the first who is offline.
void sortFriendOnline() {
    // The rows are read from `before` while those of `dd.myfriends` are overwritten below; reading
    // the list itself would pick up rows already replaced.
    const NetTable before = dd.myfriends;
    std::vector<ConstTableRow> order;
    std::size_t online = 0;
    for (const auto row : before) {
        order.push_back(row);
        // The first `online` entries are the online friends found so far. From offline a, online
        // B, offline c, online D, the order goes from a to B a, then B a c, then B D c a. The
        // offline friends can thus change places among themselves.
        if (row["online"] != 0) std::swap(order[online++], order.back());
    }
    // Row numbers count from 1 and the vector from 0. The rows come from the same table, so the
    // panel flags move along with their friend.
    for (const auto row : dd.myfriends) row.assign(order[row.number() - 1]);
}

Message playerInfoRequest(Id player, Long serverId) {
    return request(kChatPlayerInfo, {player, serverId});
}

void getfirendlist(Long page) {
    qz.net->postMessage(request(kFriendListPage, {page}));
}

void getBlackList(Long page) {
    qz.net->postMessage(request(kBlackListPage, {page}));
}

void searchInviteFriendList(Long page) {
    qz.net->postMessage(request(kInviteListPage, {page}));
}

void friendSetting(FriendOperation operation, const std::vector<Id>& uids) {
    qz.net->rpc(request(kFriendSetting, {operation, uids}), Mask::Clear);
}

void cmd::initSnsData() {
    // The load is opened before any request goes out, so that the replies find it. The three lists
    // are then requested without waiting for one another, and their pages may arrive interleaved.
    beginConversationLoad();
    getfirendlist(1);
    getBlackList(1);
    searchInviteFriendList(1);
}

// Fetches a single page: unlike with the three lists, the reply doesn't ask for the next. The
// request takes the name before the page, the reverse of the parameters here.
void cmd::searchFriendListByName(Long page, std::string_view name) {
    qz.net->rpc(request(kSearchFriends, {name, page}), Mask::Clear);
}

void cmd::getRecommendFriend() {
    qz.net->rpc(request(kRecommendFriends), Mask::Clear);
}

bool ChatControl::checkIsFriend(Id uid) {
    return bool(dd.myfriends.findRow("uid", uid));
}

bool ChatControl::checkIsInBlack(Id uid) {
    return bool(dd.myBlackList.findRow("uid", uid));
}

void addFriendListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_Chat_FriendListBack, getfirendlistBack);
    net.addEventListener(Qmb_NewFriends, InviteBack);
    net.addEventListener(Qmb_InviteList, searchInviteFriendListBack);
    net.addEventListener(Qmb_GetBlackList, getBlackListBack);
    net.addEventListener(Qmb_SerachFriend, searchFriendListByNameBack);
    net.addEventListener(Qmb_GetUinfo, getUinfoBack);
    net.addEventListener(Qmb_RecommendFriend, recommendFriendBack);
    net.addEventListener(Qmb_ChatFriendSetting, friendSettingBack);
}

}  // namespace qelt
