// The alliance commands that read lists and profiles. Of these only the player's own alliance is stored.
#pragma once

#include "message/answer.h"
#include "message/union/common.h"
#include "protocol/alliance_membership.h"

namespace qelt {

using UnionInvite = InviteRecord;
using RecommendedUnion = RecommendedRecord;

// Its ranking and filter are as asked: a screen drops a page of another.
using UnionRankPage = Answer<AllyRankPage>;

// What both the overview and the details tell of an alliance.
struct UnionProfile {
    Code code;
    Id _unionid = 0;
    std::string _flag;
    std::string _name;
    Long _totem = 0;
    std::string _ledername;
    Id _lederuid = 0;
    Long _rank = 0;
    Long _curmember = 0;
    Long _memberMax = 0;
    std::string _bbs;  // the notice
};

struct UnionOverview : UnionProfile {
    Long _language = 0;
};

struct UnionDetail : UnionProfile {
    using Technology = UnionTecRecord;

    Count _power = 0;
    Long _baselv = 0;
    RankCounts counts;
    Long _giftlv = 0, _giftpt = 0, _giftptsum = 0;
    std::vector<Technology> technologies;
};

// Its `param1` to `param4` are the record's `params`, one name each.
struct UnionMember {
    Id uid = 0;
    Long rank = 0;
    Seconds lastupdate = 0;  // the last login
    std::string name;
    Long power = 0, kills = 0, level = 0, face = 0, cid = 0;
    Long ulevel = 0;  // the rank in the alliance, 1 to 6
    Long title = 0, dua = 0, param1 = 0, param2 = 0, param3 = 0, param4 = 0;
};

struct UnionMembers : UnionRows<UnionMember> {
    Long rank = 0;
};

using UnionMemberCounts = Answer<MemberCounts>;

struct MemberCard {
    Code code;
    UnionMember member;
};

using UnionEvent = EventRecord;
using InnerRankRow = InnerRankRecord;
using InnerRankPage = Answer<InnerRanked>;

inline constexpr Reply<UnionRows<UnionInvite>> Qmb_GetMyAllyInvites{kAllyInvites.reply()};
inline constexpr Reply<UnionRows<RecommendedUnion>> Qmb_GetRecommendAllyList{kRecommendedAllies.reply()};
inline constexpr Reply<UnionRankPage> Qmb_union_GetRankAlly{kAllyRank.reply()};
inline constexpr Reply<UnionOverview> Qmb_rpc_getUnionOverview{kUnionOverview.reply()};
inline constexpr Reply<UnionDetail> Qmb_rpc_getUnionDetail{kUnionDetail.reply()};
inline constexpr Reply<UnionMembers> Qmb_rpc_getUnionMembers{kUnionMembers.reply()};
inline constexpr Reply<UnionMemberCounts> Qmb_rpc_getUnionMembersNum{kUnionMemberCounts.reply()};
inline constexpr Reply<Code> Qmb_union_GetMyAllyInfo{kMyAllyInfo.reply()};
inline constexpr Reply<UnionRows<UnionEvent>> Qmb_union_GetAllyEvents{kAllyEvents.reply()};
inline constexpr Reply<InnerRankPage> Qmb_GetAllyStatRank{kInnerRank.reply()};
inline constexpr Reply<MemberCard> Qmb_GetAllyMemberBrief{kMemberCard.reply()};

Message allyInvitesRequest();
Message recommendedAlliesRequest();
Message allyRankRequest(UnionRanking ranking, Long lastRankShown, UnionRelation filter = UnionRelation::Any);
Message unionOverviewRequest(std::string_view tag);
Message unionDetailRequest(Id alliance);
Message unionMembersRequest(std::string_view tag, int rank);
Message unionMemberCountsRequest(std::string_view tag);
Message myAllyInfoRequest();
Message allyEventsRequest(Id lastShown);
Message innerRankRequest(InnerRanking ranking, RankingPeriod period);
Message memberCardRequest(Id member);

void addUnionListListeners();

}  // namespace qelt
