// The chat service's social side: friends, the blacklist, invitations, name searches, recommendations, the lines
// that wait for a player who was away, and translation. The discussion groups are in `chat_groups.cpp`, the lines
// themselves in `chat.cpp`.
#include "standin/server/features/social.h"

#include <algorithm>

#include "protocol/social.h"
#include "standin/server/features/social_profiles.h"
#include "standin/server/server.h"
#include "state/chat_codes.h"

namespace qelt::server {
namespace {

// Keeps three lists for each player (friends, blocked, received invitations) and answers the
// client's questions about them. A SocialList describes each one, so that the same functions page
// it, add to it, remove from it and push the change. Whoever is in a list is stored as a bare uid
// and turned into a Profile when shown, whether he is a player here or a traveller made up from
// his index. Invitations to neighbours wait in a table of their own until the tick accepts them,
// and lines for an absent player are counted until he asks for them.
constexpr int kName = kProfileName, kTag = kProfileTag, kSignature = 31;
constexpr Seconds kAcceptAfter = 4;

// Uids of the player's friends, blocked players and received invitations; `since` is when an invitation came.
constexpr SavedTable kFriends{"chatFriends", [] { return NetTable::plain({"uid"}); }};
constexpr SavedTable kBlocked{"chatBlocked", [] { return NetTable::plain({"uid"}); }};
constexpr SavedTable kInvited{"chatInvitedBy", [] { return NetTable::plain({"uid"}); }};
// Invitations the player has sent to neighbours, who accept them a little later.
constexpr SavedTable kAsked{"chatAsked", [] { return NetTable::plain({"uid", "since"}); }};
// What came while the player was away, by conversation.
constexpr SavedTable kOffline{
    "chatOffline", [] {
        return NetTable::plain({"type", "id", "unread", "time", textCol("message", kChatTextWidth), "mid"});
    }};

// Players of other servers whom only the chat service knows: enough of them to page a search.
constexpr const char* kTravellers[]{"Anwen",  "Brann", "Dana", "Ivan",    "Joanna", "Kian",  "Lana", "Morgan",
                                    "Nathan", "Roan",  "Sian", "Tristan", "Vanya",  "Wanda", "Yana"};
// Travellers take their uids from here in the order of the array, so Anwen is 900001 and Yana
// 900015. Saved lists hold these uids, so a new name belongs at the end: put elsewhere, it would
// turn saved travellers into others.
constexpr Id kFirstTraveller = 900001;

// Neighbours who sit at their screens.
bool isAtHand(const Player& p) {
    const std::string name = p.name();
    return name == "Marisol" || name == "Kestrel" || name == "Old Tobin";
}

// A snapshot: later changes to the player don't reach it. A neighbour counts as online by his name
// alone even when he isn't connected.
Profile describe(Player& p) {
    const NetTable& alliance = p.myUnion;
    return {.uid = p.uid(),
            .name = p.name(),
            .face = p.myinfo["face"],
            .unionid = alliance["unionid"],
            .unionname = alliance.text("unionname"),
            .tag = alliance.text("unionflag"),
            .rank = alliance["unionofficial"],
            .serverid = 1,
            .level = p.level(),
            .power = p.myinfo["power"],
            .online = p.isOnline() || (p.isNeighbour() && isAtHand(p))};
}

// All of it is worked out from the index, so a traveller looks the same at every asking. Index 14
// gives face 1003, server 4, level 23 and power 63400. The servers start at 2 because describe
// gives 1 to the players of this one; the alliance and the online flag keep their empty defaults.
Profile traveller(std::size_t index) {
    return {.uid = kFirstTraveller + Id(index),
            .name = kTravellers[index],
            .face = 1001 + Long(index % 6),
            .serverid = 2 + Long(index % 3),
            .level = 5 + Long(index * 7 % 20),
            .power = 20000 + Long(index) * 3100};
}

// Players come first, then the travellers. The asker is among them, so search and recommend leave
// him out themselves. Both count positions in this order, so a changed order would repeat or skip
// people between two askings.
std::vector<Profile> everyone(Server& server) {
    std::vector<Profile> all;
    for (Player* p : server.players()) all.push_back(describe(*p));
    for (std::size_t i = 0; i < std::size(kTravellers); ++i) all.push_back(traveller(i));
    return all;
}

bool listed(const NetTable& list, Id uid) {
    return bool(list.findRow("uid", uid));
}

// Columns go by position, and each list has its own set: this one alone carries the online flag,
// and the invitation row ends at the level. A column added to one writer doesn't belong in the
// others by itself.
void addFriendRow(Message& m, const Profile& p) {
    m.add(p.uid, FixedText{p.name, kName}, p.face, p.unionid, FixedText{p.unionname, kName}, FixedText{p.tag, kTag},
          p.rank, Long(p.online), 0, p.serverid, FixedText{"", kSignature}, p.level, p.power, 0);
}

void addBlockedRow(Message& m, const Profile& p) {
    m.add(p.uid, FixedText{p.name, kName}, p.face, p.unionid, FixedText{p.unionname, kName}, FixedText{p.tag, kTag},
          p.rank, p.serverid, FixedText{"", kSignature}, p.level, p.power);
}

void addInviteRow(Message& m, const Profile& p) {
    m.add(p.uid, FixedText{p.name, kName}, p.face, p.unionid, FixedText{p.unionname, kName}, FixedText{p.tag, kTag},
          p.rank, p.serverid, p.level);
}

using RowWriter = void (*)(Message&, const Profile&);

// What sets one list apart from another. The command is that of the list's page reply, so a pushed
// change reaches the client as a page of the same list, told apart by its ListKind.
struct SocialList {
    SavedTable table;
    Cmd push;
    RowWriter write;
};

constexpr SocialList kFriendList{kFriends, kFriendListPage.reply(), addFriendRow};
constexpr SocialList kBlackList{kBlocked, kBlackListPage.reply(), addBlockedRow};
constexpr SocialList kInviteList{kInvited, kInviteListPage.reply(), addInviteRow};

// A change of one row: kind 1 adds or updates it, 2 deletes it.
void pushChange(Player& to, const SocialList& list, ListKind kind, const Profile& who) {
    Message m(list.push, code::kOk);
    declared::write(m, ListPageShown{kind, 1, 1});
    // The 1 is the number of rows, which stands before the rows here as in answerPage. A deletion
    // carries the full row too.
    list.write(m.add(1), who);
    to.send(m);
}

void answerPage(Request& r, const SocialList& list, const SocialPage& asked) {
    const Long page = std::max<Long>(asked.page, 1);
    std::vector<Profile> rows;
    for (const auto row : r.player.table(list.table)) {
        // A uid that nobody answers to any more is passed over, so it isn't counted in the total
        // either.
        if (auto p = profileOf(r.server, row["uid"])) rows.push_back(*p);
    }
    // Online friends first, as the service sends them.
    std::ranges::stable_partition(rows, [](const Profile& p) { return p.online; });
    // Both ends are held to the number of rows: a page past the last gives from equal to to, hence
    // no rows but still the true total. Page 0 or below has already become 1, without which the
    // subtraction would wrap to a huge offset.
    const auto from = std::min(rows.size(), std::size_t(page - 1) * kChatPageSize);
    const auto to = std::min(rows.size(), from + kChatPageSize);
    Message shown;
    shown.add(Long(to - from));
    for (auto i = from; i < to; ++i) list.write(shown, rows[i]);
    r.ok(ListPageShown{ListKind::Page, Count(rows.size()), page}, shown.fields());
}

void addTo(Player& p, const SocialList& list, const Profile& who) {
    // Keeps each uid in a list once and the client free of repeated pushes, so callers needn't
    // look first.
    if (listed(p.table(list.table), who.uid)) return;
    p.table(list.table).append().set("uid", who.uid);
    pushChange(p, list, ListKind::Update, who);
}

void removeFrom(Player& p, const SocialList& list, const Profile& who) {
    // Nothing is pushed for a row that wasn't there, so operate can call this without knowing
    // whether the other is listed.
    if (!listed(p.table(list.table), who.uid)) return;
    p.table(list.table).removeRow("uid", who.uid);
    pushChange(p, list, ListKind::Delete, who);
}

void befriend(Server& server, Player& a, Id other) {
    const auto b = profileOf(server, other);
    if (!b) return;
    addTo(a, kFriendList, *b);
    // The friendship is written on both sides, each with its own push. A traveller has no Player
    // here, so with him only the first side is kept.
    if (Player* p = server.findPlayer(other)) addTo(*p, kFriendList, describe(a));
}

void invite(Server& server, Player& from, Id to) {
    if (listed(from.table(kFriends), to)) return;
    Player* invited = server.findPlayer(to);
    if (!invited) return;  // a traveller never answers
    if (invited->isNeighbour()) {
        // Nobody sits behind a neighbour to accept, so the time is noted and acceptInvitations
        // does it later. Inviting him again overwrites the time and starts the wait anew. A real
        // player gets the invitation in his list instead and answers it through operate.
        from.table(kAsked).upsert("uid", to).set("since", server.now());
    } else {
        addTo(*invited, kInviteList, describe(from));
    }
}

void operate(Server& server, Player& p, FriendOperation operation, Id uid) {
    const auto other = profileOf(server, uid);
    // An unknown uid or the player's own is passed over without a refusal, so the rest of the uids
    // in the same order are still handled.
    if (!other || uid == p.uid()) return;
    switch (operation) {
        case FriendOperation::Invite: invite(server, p, uid); break;
        case FriendOperation::CancelInvite: p.table(kAsked).removeRow("uid", uid); break;
        case FriendOperation::Accept:
            removeFrom(p, kInviteList, *other);
            befriend(server, p, uid);
            break;
        case FriendOperation::Refuse: removeFrom(p, kInviteList, *other); break;
        case FriendOperation::Delete:
            removeFrom(p, kFriendList, *other);
            // Undoes both halves of befriend; otherwise the player would stay in the other's list.
            if (Player* them = server.findPlayer(uid)) removeFrom(*them, kFriendList, describe(p));
            break;
        case FriendOperation::Block:
            removeFrom(p, kFriendList, *other);
            addTo(p, kBlackList, *other);
            break;
        case FriendOperation::Unblock: removeFrom(p, kBlackList, *other); break;
    }
}

void friendSetting(Request& r, const FriendSetting& a) {
    const auto operation = a.operation;
    const std::vector<Id>& uids = a.uids;
    require(operation >= FriendOperation::Invite && operation <= FriendOperation::Unblock);
    // Code 4 answers only an invitation to one existing friend. Among several uids a friend
    // doesn't stop the order, since invite leaves him out by itself.
    require(operation != FriendOperation::Invite || uids.size() != 1 || !isChatFriend(r.player, uids.front()), 4);
    // Answered before the work, so that the pushes for the changed lists follow the reply.
    r.ok(a);
    for (const Id uid : uids) operate(r.server, r.player, operation, uid);
}

void acceptInvitations(Player& p) {
    std::vector<Id> accepted;
    for (const auto asked : p.table(kAsked)) {
        // An invitation sent at second 100 is left alone by a tick at 103 and accepted by one at
        // 104. The uids are collected first because the loop below removes rows from the very
        // table that is being walked here.
        if (p.server.now() - asked["since"] >= kAcceptAfter) accepted.push_back(asked["uid"]);
    }
    for (const Id uid : accepted) {
        p.table(kAsked).removeRow("uid", uid);
        befriend(p.server, p, uid);
    }
}

bool contains(const std::string& name, const std::string& part) {
    const auto lower = [](std::string text) {
        // The cast matters: tolower has no defined result for a negative char, which is what bytes
        // of accented letters can be.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    return lower(name).find(lower(part)) != std::string::npos;
}

void search(Request& r, const SearchFriends& a) {
    const std::string& name = a.name;
    const Long page = std::max<Long>(a.page, 1);
    std::vector<Profile> found;
    for (const Profile& p : everyone(r.server)) {
        // An empty text is part of every name, so without its own test an empty search would find
        // everybody.
        if (p.uid != r.player.uid() && !name.empty() && contains(p.name, name)) found.push_back(p);
    }
    const auto from = std::min(found.size(), std::size_t(page - 1) * kChatPageSize);
    const auto to = std::min(found.size(), from + kChatPageSize);
    FoundPage shown{Count(found.size()), page};
    for (auto i = from; i < to; ++i) {
        const Profile& p = found[i];
        shown.rows.push_back(
            {p.uid, p.name, p.face, p.unionid, p.unionname, p.tag, p.rank, p.serverid, "", p.level, p.power});
    }
    r.ok(shown);
}

// Five players who are not friends yet, another five at each asking.
void recommend(Request& r) {
    std::vector<Profile> strangers;
    for (const Profile& p : everyone(r.server)) {
        if (p.uid != r.player.uid() && !listed(r.player.table(kFriends), p.uid)) strangers.push_back(p);
    }
    constexpr std::size_t kOffered = 5;
    const auto count = std::min(kOffered, strangers.size());
    // The saved counter moves on by one at each asking, and five times its old value is the start.
    // With 22 strangers the fifth asking starts at 20 and offers 20, 21, 0, 1 and 2. With no
    // strangers the counter stays put and the loop, with its division by their number, never runs.
    const Long start = strangers.empty() ? 0 : r.player.number("chatRecommended")++ * Long(kOffered);
    Rows<RecommendedPlayer> offered;
    for (std::size_t i = 0; i < count; ++i) {
        const Profile& p = strangers[(std::size_t(start) + i) % strangers.size()];
        offered.rows.push_back({p.uid, p.name, p.face, p.level, "", p.serverid, p.unionid, p.tag, p.rank});
    }
    r.ok(offered);
}

void playerInfo(Request& r, const ChatPlayerInfo& a) {
    const auto p = profileOf(r.server, a.player);
    require(p.has_value());
    r.ok(PlayerInfoRecord{p->uid, p->serverid, p->name, p->face, p->level, p->power, "", p->unionid, p->rank, p->tag,
                          p->unionname});
}

void offlineLines(Request& r, const OfflineLinesSince&) {  // the service keeps only what is unread
    NetTable& waiting = r.player.table(kOffline);
    Rows<OfflineRecord> offline;
    for (const auto lines : waiting) {
        offline.rows.push_back({ChatChannel(lines["type"]),
                                lines["id"],
                                lines["unread"],
                                lines["time"],
                                lines.text("message"),
                                "",
                                {lines["mid"]}});
    }
    r.ok(offline);
    // The reference is to the saved table itself, so this empties it, and the next asking brings
    // only lines that came since. It has to follow the loop that copies the rows out.
    waiting = kOffline.declare();
}

// Into a language the stand-in doesn't speak: the text comes back marked with it.
void translate(Request& r, const Translate& a) {
    const std::string &text = a.text, &lang = a.language;
    const Id id = a.id;
    r.ok(Translated{text, lang, fmt::format("({}) {}", lang, text), id});
}

void seedFriends(Player& p) {
    // Neighbours are seeded from the other side: the second loop below writes the player into the
    // lists of those who became his friends.
    if (p.isNeighbour()) return;
    Server& server = p.server;
    for (Player* other : server.players()) {
        const std::string name = other->name();
        if (name == "Marisol" || name == "Kestrel" || name == "Old Tobin" || name == "Varga")
            p.table(kFriends).upsert("uid", other->uid());
        if (name == "Red Dunya") p.table(kBlocked).upsert("uid", other->uid());
        if (name == "Pip") p.table(kInvited).upsert("uid", other->uid());
    }
    // The friendship is the neighbours' too.
    Id marisol = 0, kestrel = 0;
    for (const auto row : p.table(kFriends)) {
        Player* other = server.findPlayer(row["uid"]);
        if (!other) continue;
        // Written straight into the table, without addTo, so seeding sends no pushes.
        other->table(kFriends).upsert("uid", p.uid());
        if (other->name() == "Marisol") marisol = other->uid();
        if (other->name() == "Kestrel") kestrel = other->uid();
    }
    // A group that a neighbour leads, with the player in it.
    if (marisol == 0) return;
    // Kestrel's uid is still 0 if she wasn't found, and foundGroup leaves a 0 out.
    foundGroup(server, marisol, {p.uid(), kestrel});
}

}  // namespace

std::optional<Profile> profileOf(Server& server, Id uid) {
    if (Player* p = server.findPlayer(uid)) return describe(*p);
    // Players of this server are looked up first; only then is the uid read as a traveller's.
    // 900015 gives index 14, the last, while 900000 and 900016 fall outside and give none.
    const Id index = uid - kFirstTraveller;
    if (index >= 0 && index < Id(std::size(kTravellers))) return traveller(std::size_t(index));
    return std::nullopt;
}

bool isChatFriend(Player& p, Id other) {
    // Asks only the list of p; whether the other has him listed too plays no part.
    return listed(p.table(kFriends), other);
}

void countOffline(Player& p, ChatChannel kind, Id id, Seconds time, std::string_view text, Id mid) {
    NetTable& waiting = p.table(kOffline);
    TableRow row;
    for (const auto lines : waiting) {
        if (lines.as<ChatChannel>("type") == kind && lines["id"] == id) row = lines;
    }
    // One row stands for a whole conversation, found by kind and id together. After three lines it
    // says 3 unread but holds the text, time and mid of the third alone.
    if (!row) row = waiting.append().set("type", kind).set("id", id);
    row.add("unread", 1).set("time", time).set("message", text).set("mid", mid);
}

void social(Server& server) {
    server.onSeed(City::New, seedFriends);  // a grown city is seeded as a new one first
    server.onTick(acceptInvitations);

    // The three pages differ only in the SocialList handed on, so a change to the paging belongs
    // in answerPage.
    server.on(kFriendListPage, [](Request& r, const SocialPage& a) { answerPage(r, kFriendList, a); });
    server.on(kBlackListPage, [](Request& r, const SocialPage& a) { answerPage(r, kBlackList, a); });
    server.on(kInviteListPage, [](Request& r, const SocialPage& a) { answerPage(r, kInviteList, a); });
    server.on(kFriendSetting, friendSetting);
    server.on(kSearchFriends, search);
    server.on(kRecommendFriends, recommend);
    server.on(kChatPlayerInfo, playerInfo);
    server.on(kOfflineLines, offlineLines);
    server.on(kTranslate, translate);
}

}  // namespace qelt::server
