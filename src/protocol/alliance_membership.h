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

// Lists

inline constexpr RequestId<NoFields> kMyAllyInfo{0x011};
inline constexpr RequestId<NoFields> kRecommendedAllies{0x018};
inline constexpr RequestId<NoFields> kAllyInvites{0x026};

struct MembersOfRank {
    UnionTag tag;
    Long rank = 0;
    static auto fields(auto& m) { return std::tie(m.tag, m.rank); }
};
inline constexpr RequestId<MembersOfRank> kUnionMembers{0x012};

struct UnionByTag {
    UnionTag tag;
    static auto fields(auto& m) { return std::tie(m.tag); }
};
inline constexpr RequestId<UnionByTag> kUnionMemberCounts{0x013};
inline constexpr RequestId<UnionByTag> kUnionOverview{0x021};

struct MemberCardOrder {
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.member); }
};
inline constexpr RequestId<MemberCardOrder> kMemberCard{0x015};

// The page before the event of that id; from the newest at 0.
struct AllyEvents {
    Id lastShown = 0;
    static auto fields(auto& m) { return std::tie(m.lastShown); }
};
inline constexpr RequestId<AllyEvents> kAllyEvents{0x02c};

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
inline constexpr RequestId<AllyRank> kAllyRank{0x030};

struct UnionDetailOrder {
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.alliance); }
};
inline constexpr RequestId<UnionDetailOrder> kUnionDetail{0x031};

struct InnerRank {
    InnerRanking ranking{};
    RankingPeriod period{};
    static auto fields(auto& m) { return std::tie(m.ranking, m.period); }
};
inline constexpr RequestId<InnerRank> kInnerRank{0x050};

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
inline constexpr RequestId<CheckName> kCheckName{0x128};

struct AllyName {
    RenameAction action{};
    Name name;
    UnionTag tag;
    static auto fields(auto& m) { return std::tie(m.action, m.name, m.tag); }
};
inline constexpr RequestId<AllyName> kAllyName{0x157};

struct AllyApply {
    ApplyAction action{};
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.alliance); }
};
inline constexpr RequestId<AllyApply> kAllyApply{0x122};

struct Invitation {
    UnionAnswer answer{};
    Id alliance = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.alliance); }
};
inline constexpr RequestId<Invitation> kAnswerInvitation{0x118};

inline constexpr RequestId<NoFields> kAllyQuit{0x119};
inline constexpr RequestId<NoFields> kAllyDismiss{0x114};

struct LeaderChange {
    Name successor;
    static auto fields(auto& m) { return std::tie(m.successor); }
};
inline constexpr RequestId<LeaderChange> kLeaderChange{0x12b};

struct AllyMember {
    MemberAction action{};
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.member); }
};
inline constexpr RequestId<AllyMember> kAllyMember{0x11a};

struct Application {
    UnionAnswer answer{};
    Id applicant = 0;
    static auto fields(auto& m) { return std::tie(m.answer, m.applicant); }
};
inline constexpr RequestId<Application> kAnswerApplication{0x117};

struct AllyCondition {
    ConditionAction action{};
    bool ifAuto = false;  // applicants join at once
    Long lv = 0;          // the least level and power
    Count fight = 0;
    Long lan = 0;  // from 1, in `languageArr`, `ruleArr` and `timeArr`
    Long rule = 0;
    Long time = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.ifAuto, m.lv, m.fight, m.lan, m.rule, m.time); }
};
inline constexpr RequestId<AllyCondition> kAllyCondition{0x156};

struct AllyTotem {
    Long badge = 0;
    static auto fields(auto& m) { return std::tie(m.badge); }
};
inline constexpr RequestId<AllyTotem> kAllyTotem{0x13a};

// Board

struct AllyNotice {
    UnionNotice text;
    static auto fields(auto& m) { return std::tie(m.text); }
};
inline constexpr RequestId<AllyNotice> kAllyNotice{0x129};

struct AdvertOrder {
    AdvertAction action{};
    UnionNotice text;
    static auto fields(auto& m) { return std::tie(m.action, m.text); }
};
inline constexpr RequestId<AdvertOrder> kAdvert{0x13f};

struct BoardPageOrder {
    Long serverId = 0;
    Id alliance = 0;
    Id newerThan = 0;
    Id olderThan = 0;
    Long count = 0;
    static auto fields(auto& m) { return std::tie(m.serverId, m.alliance, m.newerThan, m.olderThan, m.count); }
};
inline constexpr RequestId<BoardPageOrder> kBoardPage{0xe0e};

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
