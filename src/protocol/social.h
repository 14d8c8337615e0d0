// The requests of the chat service and the player's social circle: lines, friends, groups, translations.
#pragma once

#include "protocol/declared.h"
#include "protocol/mail.h"
#include "state/chat_codes.h"

namespace qelt {

enum class FriendOperation { Invite = 1, CancelInvite, Accept, Refuse, Delete, Block, Unblock };
enum class GroupOperation { Invite = 1, Remove, Leave, Dissolve };

using ChatText = Text<kChatTextWidth>;
using Language = Text<15>;
using Signature = Text<31>;

// The chat service's login, with the card that others see of the player.
struct ChatLogin {
    Name name;
    Long face = 0;
    Long level = 0;
    Count power = 0;
    Text<31> signature;
    Id unionid = 0;
    Name unionname;
    Text<3> unionflag;
    Long unionofficial = 0;
    Long totem = 0;
    Text<32> gameKey;
    Seconds overTime = 0;
    Long serverid = 0;
    Long lang = 0;
    static auto fields(auto& m) {
        return std::tie(m.name, m.face, m.level, m.power, m.signature, m.unionid, m.unionname, m.unionflag,
                        m.unionofficial, m.totem, m.gameKey, m.overTime, m.serverid, m.lang);
    }
};
// The chat service's time zone and clock.
struct ChatClock {
    Long zone = 0;
    Seconds time = 0;
    static auto fields(auto& m) { return std::tie(m.zone, m.time); }
};
inline constexpr RequestId<ChatLogin, ChatClock> kChatLogin{0xf01};

// The lines of a channel before `before`; from the newest at 0.
struct PeekChat {
    ChatChannel channel{};
    Id target = 0;
    SuperLong before{};
    static auto fields(auto& m) { return std::tie(m.channel, m.target, m.before); }
};
inline constexpr RequestId<PeekChat> kPeekChat{0xe05};

// `language` is the one to translate into.
struct SendLine {
    ChatChannel channel{};
    Id target = 0;
    ChatText text;
    Language language;
    static auto fields(auto& m) { return std::tie(m.channel, m.target, m.text, m.language); }
};
inline constexpr RequestId<SendLine, CodeOnly> kSendLine{0xf04};

struct Translate {
    Text<511> text;
    Language language;
    Id id = 0;
    std::array<Long, 3> unused{};
    static auto fields(auto& m) { return std::tie(m.text, m.language, m.id, m.unused); }
};
// The text as it was sent, the language it went into, and the translation.
struct Translated {
    Text<511> source;
    Language language;
    Text<511> text;
    Id id = 0;  // as it was sent
    static auto fields(auto& m) { return std::tie(m.source, m.language, m.text, m.id); }
};
inline constexpr RequestId<Translate, Translated> kTranslate{0xd01};

// Since when the lines came; the service keeps only those unread.
struct OfflineLinesSince {
    Seconds since = 0;
    static auto fields(auto& m) { return std::tie(m.since); }
};
// The unread lines of one conversation while the player was away: how many, and the last of them.
struct OfflineRecord {
    ChatChannel kind{};
    Id id = 0;
    Count unread = 0;
    Seconds time = 0;
    ChatText message;
    Language language;
    SuperLong mid{};
    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.unread, m.time, m.message, m.language, m.mid); }
};
inline constexpr RequestId<OfflineLinesSince, Rows<OfflineRecord>> kOfflineLines{0xe11};

// A map cell or a fight report (`link`, a `ShareLink`) posted to a chat, or mailed to friends: `title` is the mail's,
// `group` the chat group's, and `to` lists the friends of a mail. The group panel and the friend picker pad a share
// to no one with one more 0, which the service does not read.
struct Share {
    LineKind type{};
    ShareChannel channel{};
    MailTitle title;
    ChatText link;
    Id group = 0;
    std::vector<MailTo> to;
    static auto fields(auto& m) { return std::tie(m.type, m.channel, m.title, m.link, m.group, m.to); }
};
inline constexpr RequestId<Share, CodeOnly> kShare{0xf0c};

// Friends

struct SocialPage {
    Long page = 0;  // from 1
    static auto fields(auto& m) { return std::tie(m.page); }
};
// A page of a list, or a change to it that comes unasked under the same id as one row of page 1: what it does to the
// list, the rows in all, and the page. Its rows follow, in the list's own columns.
struct ListPageShown {
    ListKind kind{};
    Count total = 0;
    Long page = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.total, m.page); }
};
inline constexpr RequestId<SocialPage, ListPageShown> kFriendListPage{0xe01};
inline constexpr RequestId<SocialPage, ListPageShown> kInviteListPage{0xe03};
inline constexpr RequestId<SocialPage, ListPageShown> kBlackListPage{0xe04};
inline constexpr RequestId<SocialPage, ListPageShown> kGroupListPage{0xe06};

struct SearchFriends {
    Name name;
    Long page = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.page); }
};
// A player found by name; `ulevel` is the rank in the alliance whose tag is `unionsname`.
struct FoundRecord {
    Id uid = 0;
    Name name;
    Id face = 0;
    Id unionid = 0;
    Name unionname;
    Text<3> unionsname;
    Long ulevel = 0;
    Long serverid = 0;
    Signature singname;
    Long level = 0;
    Count fighting = 0;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.name, m.face, m.unionid, m.unionname, m.unionsname, m.ulevel, m.serverid, m.singname,
                        m.level, m.fighting);
    }
};
// All that were found, and the page of them asked for.
struct FoundPage {
    Count total = 0;
    Long page = 0;
    std::vector<FoundRecord> rows;
    static auto fields(auto& m) { return std::tie(m.total, m.page, m.rows); }
};
inline constexpr RequestId<SearchFriends, FoundPage> kSearchFriends{0xe08};

struct RecommendedPlayer {
    Id uid = 0;
    Name name;
    Id face = 0;
    Long level = 0;
    Signature singname;
    Long serverid = 0;
    Id unionid = 0;
    Text<3> unionsname;
    Long ulevel = 0;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.name, m.face, m.level, m.singname, m.serverid, m.unionid, m.unionsname, m.ulevel);
    }
};
inline constexpr RequestId<NoFields, Rows<RecommendedPlayer>> kRecommendFriends{0xe13};

struct ChatPlayerInfo {
    Id player = 0;
    Long serverId = 0;
    static auto fields(auto& m) { return std::tie(m.player, m.serverId); }
};
struct PlayerInfoRecord {
    Id uid = 0;
    Long serverid = 0;
    Name name;
    Id face = 0;
    Long level = 0;
    Count fighting = 0;
    Signature singname;
    Id unionid = 0;
    Long ulevel = 0;
    Text<3> unionsname;
    Name unionname;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.serverid, m.name, m.face, m.level, m.fighting, m.singname, m.unionid, m.ulevel,
                        m.unionsname, m.unionname);
    }
};
inline constexpr RequestId<ChatPlayerInfo, PlayerInfoRecord> kChatPlayerInfo{0xe10};

struct FriendSetting {
    FriendOperation operation{};
    std::vector<Id> uids;
    static auto fields(auto& m) { return std::tie(m.operation, m.uids); }
};
inline constexpr RequestId<FriendSetting, FriendSetting> kFriendSetting{0xf03};  // answered as it was asked

// Groups

struct CreateGroup {
    std::vector<Id> members;
    static auto fields(auto& m) { return std::tie(m.members); }
};
inline constexpr RequestId<CreateGroup> kCreateGroup{0xf05};

struct GroupMembersPage {
    Id group = 0;
    Long page = 0;
    static auto fields(auto& m) { return std::tie(m.group, m.page); }
};
struct GroupMemberRecord {
    Id uid = 0;
    Name name;
    Id face = 0;
    Long serverid = 0;
    Long level = 0;
    Text<3> unionsname;
    Long ulevel = 0;
    static auto fields(auto& m) { return std::tie(m.uid, m.name, m.face, m.serverid, m.level, m.unionsname, m.ulevel); }
};
struct GroupMembersListed {
    ListKind kind{};
    Id group = 0;
    Count total = 0;
    Long page = 0;
    std::vector<GroupMemberRecord> rows;
    static auto fields(auto& m) { return std::tie(m.kind, m.group, m.total, m.page, m.rows); }
};
inline constexpr RequestId<GroupMembersPage, GroupMembersListed> kGroupMembers{0xe07};

struct GroupOperationOrder {
    GroupOperation operation{};
    Id group = 0;
    std::vector<Id> uids;
    static auto fields(auto& m) { return std::tie(m.operation, m.group, m.uids); }
};
// The members that the operation touched.
struct GroupOperated {
    struct Member {
        Id uid = 0;
        Long unused = 0;
        static auto fields(auto& m) { return std::tie(m.uid, m.unused); }
    };

    GroupOperation operation{};
    Id group = 0;
    std::vector<Member> members;
    static auto fields(auto& m) { return std::tie(m.operation, m.group, m.members); }
};
inline constexpr RequestId<GroupOperationOrder, GroupOperated> kGroupOperation{0xf07};

struct GroupSettingOrder {
    Id group = 0;
    Name newName;
    Long setting = 0;
    static auto fields(auto& m) { return std::tie(m.group, m.newName, m.setting); }
};
inline constexpr RequestId<GroupSettingOrder, GroupSettingOrder> kGroupSetting{0xf06};  // answered as it was asked

// The game server's side of the circle

// Invites the player of that name into the alliance.
struct InviteToAlliance {
    Name player;
    static auto fields(auto& m) { return std::tie(m.player); }
};
inline constexpr RequestId<InviteToAlliance, CodeOnly> kInviteToAlliance{0x116};

struct AccountBound {
    Long kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};
inline constexpr RequestId<AccountBound, AccountBound> kAccountBound{0x13c};  // answered as it was asked

struct Rating {
    Long unused = 1;
    Long stars = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.stars); }
};
inline constexpr RequestId<Rating, CodeOnly> kRating{0x13d};

// The chat service's notice of new friends, sent unasked.
inline constexpr Cmd kNewFriendsNotice = 0x1e02;

}  // namespace qelt
