// The requests that find, join, run and leave an alliance, and read and write its board.
#pragma once

#include "protocol/alliance.h"

namespace qelt {

enum class UnionNameKind { Name = 1, Tag = 2 };
enum class RenameAction { Query = 0, Rename = 1 };
enum class ApplyAction { Apply = 1, Withdraw = 2 };
enum class UnionAnswer { List = 0, Accept = 1, Refuse = 2 };  // to an invitation or an application
enum class MemberAction { Promote = 1, Demote = 2, Remove = 4 };
enum class ConditionAction { Read = 0, Save = 1 };
enum class AdvertAction { Read = 0, Save = 1, Publish = 2 };
enum class UnionRanking { Power = 0, Kills = 1 };
enum class InnerRanking { Donations = 1, Power = 2 };
enum class RankingPeriod { Today = 1, ThisWeek = 2, AllTime = 3 };

using UnionTag = Text<union_width::kTag>;
using UnionNotice = Text<union_width::kNotice>;

// How many members hold each rank, from the deputies down to the recruits.
struct RankCounts {
    Long _rank5 = 0, _rank4 = 0, _rank3 = 0, _rank2 = 0, _rank1 = 0;
    static auto fields(auto& m) { return std::tie(m._rank5, m._rank4, m._rank3, m._rank2, m._rank1); }
};

// A member as the member lists and the member's card tell of them.
struct MemberRecord {
    Id uid = 0;
    Long rank = 0;
    Seconds lastupdate = 0;  // the last login
    Name name;
    Long power = 0, kills = 0, level = 0, face = 0, cid = 0;
    Long ulevel = 0;  // the rank in the alliance, 1 to 6
    Long title = 0, dua = 0;
    std::array<Long, 4> params{};
    static auto fields(auto& m) {
        return std::tie(m.uid, m.rank, m.lastupdate, m.name, m.power, m.kills, m.level, m.face, m.cid, m.ulevel,
                        m.title, m.dua, m.params);
    }
};

// Lists

inline constexpr RequestId<NoFields> kMyAllyInfo{0x011};

struct RecommendedRecord {
    Id union_id = 0;
    Long lv = 0, mark = 0;  // the badge
    UnionTag short_;
    Name name;
    SuperLong fight{};
    Long rank = 0, members = 0, memberMax = 0, lan = 0, time = 0, rule = 0, applying = 0, inviting = 0;
    static auto fields(auto& m) {
        return std::tie(m.union_id, m.lv, m.mark, m.short_, m.name, m.fight, m.rank, m.members, m.memberMax, m.lan,
                        m.time, m.rule, m.applying, m.inviting);
    }
};
inline constexpr RequestId<NoFields, Rows<RecommendedRecord>> kRecommendedAllies{0x018};

// An alliance's invitation to the player, or the player's application to it.
enum class JoinRequestKind { Invitation = 1, Application = 2 };
struct InviteRecord {
    JoinRequestKind type{};
    Seconds time = 0;
    Id union_id = 0;
    Long mark = 0;  // the badge
    UnionTag short_;
    Name name;
    Long rank = 0;
    static auto fields(auto& m) { return std::tie(m.type, m.time, m.union_id, m.mark, m.short_, m.name, m.rank); }
};
inline constexpr RequestId<NoFields, Rows<InviteRecord>> kAllyInvites{0x026};

struct MembersOfRank {
    UnionTag tag;
    Long rank = 0;
    static auto fields(auto& m) { return std::tie(m.tag, m.rank); }
};
struct MembersListed {
    UnionTag tag;
    Long rank = 0;
    std::vector<MemberRecord> rows;
    static auto fields(auto& m) { return std::tie(m.tag, m.rank, m.rows); }
};
inline constexpr RequestId<MembersOfRank, MembersListed> kUnionMembers{0x012};

struct UnionByTag {
    UnionTag tag;
    static auto fields(auto& m) { return std::tie(m.tag); }
};
struct MemberCounts {
    UnionTag tag;
    RankCounts counts;
    Long leaders = 0;
    static auto fields(auto& m) { return std::tie(m.tag, m.counts, m.leaders); }
};
inline constexpr RequestId<UnionByTag, MemberCounts> kUnionMemberCounts{0x013};
// What another alliance shows of itself to a player who looks it up by its tag.
struct OverviewRecord {
    Long rank = 0;
    UnionTag flag;
    Name name;
    Name leader;
    Long totem = 0, language = 0, members = 0, memberMax = 0;
    UnionNotice notice;
    Id leaderUid = 0;
    Id unionid = 0;
    Long rule = 0, time = 0;  // the preference and the time zone
    static auto fields(auto& m) {
        return std::tie(m.rank, m.flag, m.name, m.leader, m.totem, m.language, m.members, m.memberMax, m.notice,
                        m.leaderUid, m.unionid, m.rule, m.time);
    }
};
inline constexpr RequestId<UnionByTag, OverviewRecord> kUnionOverview{0x021};

struct MemberCardOrder {
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.member); }
};
inline constexpr RequestId<MemberCardOrder, MemberRecord> kMemberCard{0x015};

// The page before the event of that id; from the newest at 0.
struct AllyEvents {
    Id lastShown = 0;
    static auto fields(auto& m) { return std::tie(m.lastShown); }
};
struct EventRecord {
    Id id = 0;
    Seconds time = 0;
    Long index = 0;    // of its text in `notify`
    Text<64> content;  // that text's parameters, joined by commas
    static auto fields(auto& m) { return std::tie(m.id, m.time, m.index, m.content); }
};
inline constexpr RequestId<AllyEvents, Rows<EventRecord>> kAllyEvents{0x02c};

// The page after the rank `lastShown`, of the alliances whose relation to the player's is `filter`.
struct AllyRank {
    Long unused = 0;
    UnionRanking ranking{};
    Name name;  // always blank
    Long lastRankShown = 0;
    UnionRelation filter{};
    Long unusedToo = 0;
    static auto fields(auto& m) {
        return std::tie(m.unused, m.ranking, m.name, m.lastRankShown, m.filter, m.unusedToo);
    }
};
struct RankedRecord {
    Long rank = 0;
    Id unionid = 0;
    UnionTag short_;
    Name name;
    Long totem = 0;
    SuperLong power{};
    UnionRelation rels{};
    Long members = 0, memberMax = 0, applying = 0, inviting = 0;
    static auto fields(auto& m) {
        return std::tie(m.rank, m.unionid, m.short_, m.name, m.totem, m.power, m.rels, m.members, m.memberMax,
                        m.applying, m.inviting);
    }
};
// The ranking and the filter are as asked.
struct AllyRankPage {
    Seconds time = 0;
    UnionRanking ranking{};
    bool isLast = false;
    Long myRank = 0;
    UnionRelation filter{};
    Id alliance = 0;  // the player's
    std::vector<RankedRecord> rows;
    static auto fields(auto& m) {
        return std::tie(m.time, m.ranking, m.isLast, m.myRank, m.filter, m.alliance, m.rows);
    }
};
inline constexpr RequestId<AllyRank, AllyRankPage> kAllyRank{0x030};

struct UnionDetailOrder {
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.alliance); }
};
struct UnionTecRecord {
    Id utid = 0;
    Long level = 0, tecpoint = 0;
    Seconds startime = 0, plusexpired = 0;
    static auto fields(auto& m) { return std::tie(m.utid, m.level, m.tecpoint, m.startime, m.plusexpired); }
};
struct DetailRecord {
    Id unionid = 0;
    UnionTag flag;
    Name name;
    Long totem = 0;
    Name leader;
    Long members = 0, memberMax = 0, rank = 0;
    SuperLong power{};
    UnionNotice notice;
    Long baselv = 0;
    RankCounts counts;
    Long giftlv = 0, giftpt = 0, giftptsum = 0;
    Id leaderUid = 0;
    std::vector<UnionTecRecord> technologies;
    static auto fields(auto& m) {
        return std::tie(m.unionid, m.flag, m.name, m.totem, m.leader, m.members, m.memberMax, m.rank, m.power, m.notice,
                        m.baselv, m.counts, m.giftlv, m.giftpt, m.giftptsum, m.leaderUid, m.technologies);
    }
};
inline constexpr RequestId<UnionDetailOrder, DetailRecord> kUnionDetail{0x031};

struct InnerRank {
    InnerRanking ranking{};
    RankingPeriod period{};
    static auto fields(auto& m) { return std::tie(m.ranking, m.period); }
};
struct InnerRankRecord {
    Long rank = 0;
    Id uid = 0;
    Name name;
    Long face = 0, fight = 0, value = 0, office = 0;
    static auto fields(auto& m) { return std::tie(m.rank, m.uid, m.name, m.face, m.fight, m.value, m.office); }
};
// The ranking and the period are as asked; a refusal tells them and the reset too.
struct InnerRanked {
    Long ranking = 0, period = 0;
    Seconds resetTime = 0;
    std::vector<InnerRankRecord> rows;
    static auto fields(auto& m) { return std::tie(m.ranking, m.period, m.resetTime, m.rows); }
};
inline constexpr RequestId<InnerRank, InnerRanked> kInnerRank{0x050};

// Membership

struct AllyCreate {
    Name name;
    UnionTag tag;
    Long badge = 0;
    Long lan = 0;
    Long rule = 0;
    Long time = 0;
    bool ifAuto = false;
    Long lv = 0;
    Count fight = 0;
    static auto fields(auto& m) {
        return std::tie(m.name, m.tag, m.badge, m.lan, m.rule, m.time, m.ifAuto, m.lv, m.fight);
    }
};
inline constexpr RequestId<AllyCreate> kAllyCreate{0x155};

struct CheckName {
    UnionNameKind kind{};
    Name text;
    static auto fields(auto& m) { return std::tie(m.kind, m.text); }
};
// Told whether the name is free or not.
struct NameChecked {
    UnionNameKind kind{};
    static auto fields(auto& m) { return std::tie(m.kind); }
};
inline constexpr RequestId<CheckName, NameChecked> kCheckName{0x128};

struct AllyName {
    RenameAction action{};
    Name name;
    UnionTag tag;
    static auto fields(auto& m) { return std::tie(m.action, m.name, m.tag); }
};
// The alliance's name and tag now, when it may be renamed next, and the gold left.
struct AllyNamed {
    RenameAction action{};
    Name name;
    UnionTag tag;
    Seconds nextAllowed = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.name, m.tag, m.nextAllowed, m.gold); }
};
inline constexpr RequestId<AllyName, AllyNamed> kAllyName{0x157};

struct AllyApply {
    ApplyAction action{};
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.alliance); }
};
// `joined` is 1 when the alliance took the player at once; the counts are the player's invitations and applications.
struct AllyApplied {
    ApplyAction action{};
    Id alliance = 0;
    Long joined = 0;
    Long invites = 0, applies = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.alliance, m.joined, m.invites, m.applies); }
};
inline constexpr RequestId<AllyApply, AllyApplied> kAllyApply{0x122};

struct Invitation {
    UnionAnswer answer{};
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.alliance); }
};
// Told on a refusal too.
struct InvitationAnswered {
    UnionAnswer answer{};
    Id alliance = 0;
    Long invites = 0, applies = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.alliance, m.invites, m.applies); }
};
inline constexpr RequestId<Invitation, InvitationAnswered> kAnswerInvitation{0x118};

inline constexpr RequestId<NoFields, CodeOnly> kAllyQuit{0x119};
inline constexpr RequestId<NoFields, CodeOnly> kAllyDismiss{0x114};

struct LeaderChange {
    Name successor;
    static auto fields(auto& m) { return std::tie(m.successor); }
};
inline constexpr RequestId<LeaderChange, CodeOnly> kLeaderChange{0x12b};

struct AllyMember {
    MemberAction action{};
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.member); }
};
inline constexpr RequestId<AllyMember, AllyMember> kAllyMember{0x11a};  // answered as it was asked, refused too

struct Application {
    UnionAnswer answer{};
    Id applicant = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.applicant); }
};
// The applications still pending; told on a refusal too.
struct ApplicationsAnswered {
    UnionAnswer answer{};
    Long total = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.total); }
};
struct ApplicationRecord {
    Seconds time = 0;
    Id uid = 0;
    Name name;
    Long face = 0, vipLv = 0, fight = 0, kill = 0, lv = 0;
    static auto fields(auto& m) { return std::tie(m.time, m.uid, m.name, m.face, m.vipLv, m.fight, m.kill, m.lv); }
};
// The answer to `UnionAnswer::List`.
struct ApplicationList {
    ApplicationsAnswered answered;
    std::vector<ApplicationRecord> rows;
    static auto fields(auto& m) { return std::tie(m.answered, m.rows); }
};
inline constexpr RequestId<Application, ApplicationsAnswered> kAnswerApplication{0x117};

// Who may join: at once or by an officer's hand, from which level and power, and what the alliance is like.
struct Recruitment {
    bool ifAuto = false;  // applicants join at once
    Long lv = 0;          // the least level and power
    Count fight = 0;
    Long lan = 0;  // from 1, in `languageArr`, `ruleArr` and `timeArr`
    Long rule = 0;
    Long time = 0;
    static auto fields(auto& m) { return std::tie(m.ifAuto, m.lv, m.fight, m.lan, m.rule, m.time); }
};
struct AllyCondition {
    ConditionAction action{};
    Recruitment settings;
    static auto fields(auto& m) { return std::tie(m.action, m.settings); }
};
// Answered with the settings now; a refusal tells only the action.
inline constexpr RequestId<AllyCondition, AllyCondition> kAllyCondition{0x156};

struct AllyTotem {
    Long badge = 0;
    static auto fields(auto& m) { return std::tie(m.badge); }
};
inline constexpr RequestId<AllyTotem, AllyTotem> kAllyTotem{0x13a};  // answered as it was asked

// Board

struct AllyNotice {
    UnionNotice text;
    static auto fields(auto& m) { return std::tie(m.text); }
};
inline constexpr RequestId<AllyNotice, CodeOnly> kAllyNotice{0x129};

struct AdvertOrder {
    AdvertAction action{};
    UnionNotice text;
    static auto fields(auto& m) { return std::tie(m.action, m.text); }
};
// The advert kept, and when it may next be published.
struct AdvertKept {
    AdvertAction action{};
    Seconds time = 0;
    UnionNotice text;
    static auto fields(auto& m) { return std::tie(m.action, m.time, m.text); }
};
inline constexpr RequestId<AdvertOrder, AdvertKept> kAdvert{0x13f};

struct BoardPageOrder {
    Long serverId = 0;
    Id alliance = 0;
    Id newerThan = 0;
    Id olderThan = 0;
    Long count = 0;
    static auto fields(auto& m) { return std::tie(m.serverId, m.alliance, m.newerThan, m.olderThan, m.count); }
};
// The server, the board and the bounds as asked; the page's rows follow.
struct BoardPageShown {
    Long serverId = 0;
    Id alliance = 0;
    Id newerThan = 0;
    Id olderThan = 0;
    static auto fields(auto& m) { return std::tie(m.serverId, m.alliance, m.newerThan, m.olderThan); }
};
inline constexpr RequestId<BoardPageOrder, BoardPageShown> kBoardPage{0xe0e};

struct BoardPost {
    Long serverId = 0;
    Id alliance = 0;
    Text<511> text;
    Text<15> language;
    Id newestShown = 0;
    static auto fields(auto& m) { return std::tie(m.serverId, m.alliance, m.text, m.language, m.newestShown); }
};
inline constexpr RequestId<BoardPost> kBoardPost{0xf0b};

}  // namespace qelt
