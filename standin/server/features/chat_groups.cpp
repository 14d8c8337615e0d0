// The chat service's discussion groups: their list, their founding, their members and what the master and the
// members may do with them. A group's lines go through `chat.cpp`.
#include <algorithm>

#include "protocol/social.h"
#include "standin/server/features/social.h"
#include "standin/server/features/social_profiles.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Keeps discussion groups in two world tables, one row for each group and one for each membership,
// and answers the requests to list, found and change them. Member lists, counts and rights are
// worked out from the membership table each time, so no stored count can go stale. A change is
// answered to the one who asked, then written, and then pushed to the players it concerns as a
// list page with a single row. The chat lines use the same membership through chatGroupMembers.
constexpr int kMemberNames = 127;

constexpr SavedTable kGroups{"chatGroups", [] { return NetTable::plain({"id", "master", "rule"}); }};
// At most one row for each pair of group and uid: addMember keeps to that, and dropMember depends
// on it.
constexpr SavedTable kMembers{"chatGroupMembers", [] { return NetTable::plain({"group", "uid"}); }};

NetTable& groups(Server& server) {
    return server.world.table(kGroups);
}

// Returns a list of its own, in the order of joining, so a caller may delete memberships while
// walking through it. An unknown group gives an empty list.
std::vector<Id> membersOfGroup(Server& server, Id group) {
    std::vector<Id> uids;
    for (const auto member : server.world.table(kMembers)) {
        if (member["group"] == group) uids.push_back(member["uid"]);
    }
    return uids;
}

bool isMember(Server& server, Id group, Id uid) {
    return std::ranges::count(membersOfGroup(server, group), uid) > 0;
}

// "uid,face," for each member, which the conversation list reads the faces from.
std::string memberNames(Server& server, Id group) {
    std::string names;
    for (const Id uid : membersOfGroup(server, group)) {
        // The comma is put before each entry but the first: uids 12 and 15 with faces 3 and 4 give
        // "12,3,15,4". A member without a profile is left out here but still counts in the group's
        // size.
        if (auto p = profileOf(server, uid)) names += fmt::format("{}{},{}", names.empty() ? "" : ",", uid, p->face);
    }
    return names.substr(0, kMemberNames);
}

// The one layout of a group's row, for list pages and pushes alike; the order of the fields is
// what the client reads. If the master has no profile, the default values of Profile fill the
// gaps.
void addGroupRow(Message& m, Server& server, ConstTableRow group) {
    const auto owner = profileOf(server, group["master"]);
    const Profile o = owner.value_or(Profile{});
    m.add(group["id"], FixedText{memberNames(server, group["id"]), kMemberNames}, group["master"],
          FixedText{o.name, kProfileName}, Long(membersOfGroup(server, group["id"]).size()), o.power, 0, o.level,
          FixedText{o.tag, kProfileTag}, o.rank);
}

// Sends a page one of one, with a total of 1 and a single row, so the client can take a change the
// way it takes a list. Nothing happens if the uid belongs to no player.
void pushGroup(Server& server, Id to, ListKind kind, ConstTableRow group) {
    Player* p = server.findPlayer(to);
    if (!p) return;
    Message m(kGroupListPage.reply(), code::kOk);
    declared::write(m, ListPageShown{kind, 1, 1});
    addGroupRow(m.add(1), server, group);
    p->send(m);
}

// To be called after the membership has changed: it reaches those who are members now, and the row
// it sends carries the new names and count.
void tellMembers(Server& server, Id group) {
    if (const auto row = groups(server).findRow("id", group)) {
        for (const Id uid : membersOfGroup(server, group)) pushGroup(server, uid, ListKind::Update, row);
    }
}

void listGroups(Request& r, const SocialPage& a) {
    // Page numbers start at 1. Raising 0 and negative numbers also keeps the subtraction below
    // from wrapping round when it is made unsigned.
    const Long page = std::max<Long>(a.page, 1);
    std::vector<ConstTableRow> mine;
    for (const auto group : groups(r.server)) {
        if (isMember(r.server, group["id"], r.player.uid())) mine.push_back(group);
    }
    // Both ends are held to the size of the list, so a page past the end is empty rather than an
    // error. With 45 groups and pages of 20, page 3 would run from 40 to 45 and page 4 from 45 to
    // 45.
    const auto from = std::min(mine.size(), std::size_t(page - 1) * kChatPageSize);
    const auto to = std::min(mine.size(), from + kChatPageSize);
    Message shown;
    shown.add(Long(to - from));
    for (auto i = from; i < to; ++i) addGroupRow(shown, r.server, mine[i]);
    // The total counts all of the player's groups, while the number written ahead of the rows
    // counts only those on this page.
    r.ok(ListPageShown{ListKind::Page, Count(mine.size()), page}, shown.fields());
}

// Adding somebody twice changes nothing, so callers need not look for duplicates, nor for the
// master among the uids.
void addMember(Server& server, Id group, Id uid) {
    if (!isMember(server, group, uid)) server.world.table(kMembers).append().set("group", group).set("uid", uid);
}

void createGroup(Request& r, const CreateGroup& a) {
    const std::vector<Id>& uids = a.members;
    require(!uids.empty());
    const Id id = foundGroup(r.server, r.player.uid(), {});
    for (const Id uid : uids) {
        // Uids without a profile are passed over silently, so the group can end up with its
        // founder alone.
        if (profileOf(r.server, uid)) addMember(r.server, id, uid);
    }
    r.ok(id, FixedText{memberNames(r.server, id), kMemberNames}, 0, Long(membersOfGroup(r.server, id).size()), 0);
    for (const Id uid : membersOfGroup(r.server, id)) {
        // The founder learns of the group from the reply above, so only the others get a push.
        if (uid != r.player.uid()) pushGroup(r.server, uid, ListKind::Update, groups(r.server).findRow("id", id));
    }
}

void groupMembers(Request& r, const GroupMembersPage& a) {
    const Id group = a.group;
    const Long page = std::max<Long>(a.page, 1);
    // Only members may see who else is in the group; an unknown group is refused the same way.
    require(isMember(r.server, group, r.player.uid()));
    const std::vector<Id> uids = membersOfGroup(r.server, group);
    const auto from = std::min(uids.size(), std::size_t(page - 1) * kChatPageSize);
    const auto to = std::min(uids.size(), from + kChatPageSize);
    GroupMembersListed listed{ListKind::Page, group, Count(uids.size()), page};
    for (auto i = from; i < to; ++i) {
        // A member without a profile still gets a row, with the uid alone, so that the rows agree
        // with the total.
        const Profile p = profileOf(r.server, uids[i]).value_or(Profile{.uid = uids[i]});
        listed.rows.push_back({p.uid, p.name, p.face, p.serverid, p.level, p.tag, p.rank});
    }
    r.ok(listed);
}

void dropMember(Server& server, Id group, Id uid) {
    NetTable& members = server.world.table(kMembers);
    for (const auto member : members) {
        // Returns right after deleting, because the loop must not go on over a table that has just
        // lost a row.
        if (member["group"] == group && member["uid"] == uid) return members.delRow(member.number());
    }
}

void groupSetting(Request& r, const GroupOperationOrder& a) {
    const auto operation = a.operation;
    const Id group = a.group;
    const std::vector<Id>& uids = a.uids;
    const auto row = groups(r.server).findRow("id", group);
    // Code 2 stands for an unknown group as well as for one the player is not in; code 3 below
    // means that only the master may do this.
    require(bool(row) && isMember(r.server, group, r.player.uid()), 2);
    const bool owner = row["master"] == r.player.uid();
    require(owner || operation == GroupOperation::Leave, 3);

    GroupOperated operated{operation, group};
    for (const Id uid : uids) operated.members.push_back({uid});
    // The reply repeats the uids as they were asked for, including any that are passed over below.
    r.ok(operated);

    // The pushes about a lost group take their row from this copy of the table, so they do not
    // depend on the live row. The copy has to live as long as the row taken from it.
    const NetTable before = NetTable(groups(r.server));
    const ConstTableRow copy = before.findRow("id", group);
    switch (operation) {
        case GroupOperation::Invite:
            for (const Id uid : uids) {
                if (profileOf(r.server, uid)) addMember(r.server, group, uid);
            }
            tellMembers(r.server, group);
            break;
        case GroupOperation::Remove:
            for (const Id uid : uids) {
                // The master cannot be removed this way, and somebody who was no member gets no
                // push about losing the group.
                if (uid == r.player.uid() || !isMember(r.server, group, uid)) continue;
                dropMember(r.server, group, uid);
                pushGroup(r.server, uid, ListKind::Delete, copy);
            }
            tellMembers(r.server, group);
            break;
        case GroupOperation::Leave:
            dropMember(r.server, group, r.player.uid());
            // The player who left is no longer a member at this point and has only the reply to go
            // by.
            tellMembers(r.server, group);
            break;
        case GroupOperation::Dissolve:
            for (const Id uid : membersOfGroup(r.server, group)) {
                // The master has the reply already; the others are told to delete the group from
                // their lists.
                if (uid != r.player.uid()) pushGroup(r.server, uid, ListKind::Delete, copy);
                dropMember(r.server, group, uid);
            }
            groups(r.server).removeRow("id", group);
            break;
    }
}

}  // namespace

// The master becomes the first member, and a uid of 0 stands for nobody and is skipped. Unlike
// createGroup, this does not ask whether the members have profiles.
Id foundGroup(Server& server, Id master, std::initializer_list<Id> members) {
    const Id group = server.nextId("chatGroup");
    groups(server).append().set("id", group).set("master", master);
    addMember(server, group, master);
    for (const Id uid : members) {
        if (uid != 0) addMember(server, group, uid);
    }
    return group;
}

// Lets the chat lines check who may use a group and find who hears it, without knowing the tables.
std::vector<Id> chatGroupMembers(Server& server, Id group) {
    return membersOfGroup(server, group);
}

void chat_groups(Server& server) {
    server.on(kGroupListPage, listGroups);
    server.on(kCreateGroup, createGroup);
    server.on(kGroupMembers, groupMembers);
    server.on(kGroupOperation, groupSetting);
}

}  // namespace qelt::server
