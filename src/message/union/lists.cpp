/*
 * Decodes the server's answers about alliances, their members, events and rankings into the
 * results that screens receive, and builds the matching requests. Records that already have the
 * right shape go out as they are; members, overviews and details are rebuilt field by field, their
 * texts moved out of the decoded record. onGetMyAllyInfo hands back just the code, because its
 * data goes into dd.myUnion and dd.myUnionTecs instead.
 */
#include "message/union/lists.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/alliance_membership.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using namespace union_width;

// The code stands before the rows in the message and decides whether they are read. After a
// refusal rows is empty, which looks the same as an empty list, so callers tell the two apart by
// the code.
template <class Record>
UnionRows<Record> readRows(Message& m) {
    UnionRows<Record> result{m.getCode()};
    if (result.code.ok()) result.rows = decode<Rows<Record>>(m).rows;
    return result;
}

template <class Row, class Record>
UnionRows<Row> readRows(Message& m, Row (*rowOf)(Record&)) {
    UnionRows<Row> result{m.getCode()};
    if (!result.code.ok()) return result;
    for (Record& record : decode<Rows<Record>>(m).rows) result.rows.push_back(rowOf(record));
    return result;
}

// Takes the record by plain reference because it moves the name out; the record's name must not be
// used afterwards. The values are matched to UnionMember by position, and most of them are plain
// numbers, so a field moved in that struct without the same change here would compile and show,
// say, kills as power.
UnionMember memberOf(MemberRecord& m) {
    return {m.uid,       m.rank,      m.lastupdate, std::move(m.name.value),
            m.power,     m.kills,     m.level,      m.face,
            m.cid,       m.ulevel,    m.title,      m.dua,
            m.params[0], m.params[1], m.params[2],  m.params[3]};
}

// UnionInvite is another name for InviteRecord, so the decoded records need no conversion. Events
// and recommended alliances work the same way.
UnionRows<UnionInvite> onGetMyAllyInvites(Message& m) {
    return readRows<InviteRecord>(m);
}

UnionRows<RecommendedUnion> onGetRecommendAllyList(Message& m) {
    return readRows<RecommendedRecord>(m);
}

UnionRankPage onGetRankAlly(Message& m) {
    return readAnswer<AllyRankPage>(m);
}

// The inner braces fill the UnionProfile base, whose first field is the code. A refusal returns at
// once, with the other fields at their defaults.
UnionOverview onGetUnionOverview(Message& m) {
    UnionOverview overview{{m.getCode()}};
    if (!overview.code.ok()) return overview;
    // Not const, so that the texts below can be moved instead of copied.
    OverviewRecord o = decode<OverviewRecord>(m);
    overview._rank = o.rank;
    overview._flag = std::move(o.flag.value);
    overview._name = std::move(o.name.value);
    overview._ledername = std::move(o.leader.value);
    overview._totem = o.totem;
    overview._language = o.language;
    overview._curmember = o.members;
    overview._memberMax = o.memberMax;
    overview._bbs = std::move(o.notice.value);
    overview._lederuid = o.leaderUid;
    overview._unionid = o.unionid;
    return overview;
}

UnionDetail onGetUnionDetail(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {{code}};
    DetailRecord d = decode<DetailRecord>(m);
    // Fills the UnionProfile base by position, in the order its fields are declared: the code, the
    // id, flag and name, the totem, the leader's name and id, rank, member count and limit, then
    // the notice. A field added to the middle of UnionProfile has to be added here at the same
    // place.
    UnionDetail detail{{code, d.unionid, std::move(d.flag.value), std::move(d.name.value), d.totem,
                        std::move(d.leader.value), d.leaderUid, d.rank, d.members, d.memberMax,
                        std::move(d.notice.value)}};
    detail._power = d.power.value;
    detail._baselv = d.baselv;
    detail.counts = d.counts;
    detail._giftlv = d.giftlv;
    detail._giftpt = d.giftpt;
    detail._giftptsum = d.giftptsum;
    detail.technologies = std::move(d.technologies);
    return detail;
}

// The reply holds one rank for the whole list besides the rank of each member, and both are kept:
// the first in UnionMembers, the other in its rows.
UnionMembers onGetUnionMembers(Message& m) {
    UnionMembers members{{m.getCode()}};
    if (!members.code.ok()) return members;
    MembersListed listed = decode<MembersListed>(m);
    members.rank = listed.rank;
    for (MemberRecord& member : listed.rows) members.rows.push_back(memberOf(member));
    return members;
}

UnionMemberCounts onGetUnionMembersNum(Message& m) {
    return readAnswer<MemberCounts>(m);
}

// The message holds the alliance's single row first and its technologies after it, so the two
// reads can't be swapped. Nothing in dd changes on a refusal.
Code onGetMyAllyInfo(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable info = m.getRow(NetTable::plain({"boxcount",
                                                    "unionid",
                                                    textCol("unionflag", kTag),
                                                    textCol("unionname", kName),
                                                    "totem",
                                                    textCol("master", kName),
                                                    "member",
                                                    "memberMax",
                                                    "rank",
                                                    superLongCol("power"),
                                                    "nAllyFunds",
                                                    textCol("nAllyBBS", kNotice),
                                                    "battles",
                                                    "points",
                                                    "helpers",
                                                    "report",
                                                    "unread",
                                                    "nIsKingAlly",
                                                    "lan",
                                                    "act"}));
    NetTable technologies = m.getRows(tables::myUnionTecs());

    // Row 1 of dd.myUnion is the player's own alliance. The technologies, by contrast, are
    // replaced as a whole table, so one that the reply leaves out is gone from dd too.
    dd.myUnion.row(1).assign(info.row(1));
    dd.myUnionTecs = std::move(technologies);
    return code;
}

UnionRows<UnionEvent> onGetAllyEvents(Message& m) {
    return readRows<EventRecord>(m);
}

InnerRankPage onGetAllyStatRank(Message& m) {
    return readAnswer<InnerRanked>(m);
}

// Uses the same conversion as the member list, so a member's card and list row fill the same
// fields in the same way.
MemberCard onGetAllyMemberBrief(Message& m) {
    MemberCard card{m.getCode()};
    if (!card.code.ok()) return card;
    MemberRecord member = decode<MemberRecord>(m);
    card.member = memberOf(member);
    return card;
}

}  // namespace

Message allyInvitesRequest() {
    return request(kAllyInvites);
}

Message recommendedAlliesRequest() {
    return request(kRecommendedAllies);
}

// Only the ranking, the last rank shown and the filter are the caller's to choose; the zeros and
// the empty text are sent the same every time. A lastRankShown of 20, for example, sends 0, the
// ranking, an empty text, 20, the filter and 0.
Message allyRankRequest(UnionRanking ranking, Long lastRankShown, UnionRelation filter) {
    return request(kAllyRank, {0, ranking, "", lastRankShown, filter, 0});
}

Message unionOverviewRequest(std::string_view tag) {
    return request(kUnionOverview, {tag});
}

Message unionDetailRequest(Id alliance) {
    return request(kUnionDetail, {alliance});
}

Message unionMembersRequest(std::string_view tag, int rank) {
    return request(kUnionMembers, {tag, rank});
}

Message unionMemberCountsRequest(std::string_view tag) {
    return request(kUnionMemberCounts, {tag});
}

Message myAllyInfoRequest() {
    return request(kMyAllyInfo);
}

Message allyEventsRequest(Id lastShown) {
    return request(kAllyEvents, {lastShown});
}

Message innerRankRequest(InnerRanking ranking, RankingPeriod period) {
    return request(kInnerRank, {ranking, period});
}

Message memberCardRequest(Id member) {
    return request(kMemberCard, {member});
}

// Dereferences qz.net, which must therefore be set before this is called. Each reply constant
// fixes the result type, so a listener and its constant have to change together.
void addUnionListListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_GetMyAllyInvites, onGetMyAllyInvites);
    net.addEventListener(Qmb_GetRecommendAllyList, onGetRecommendAllyList);
    net.addEventListener(Qmb_union_GetRankAlly, onGetRankAlly);
    net.addEventListener(Qmb_rpc_getUnionOverview, onGetUnionOverview);
    net.addEventListener(Qmb_rpc_getUnionDetail, onGetUnionDetail);
    net.addEventListener(Qmb_rpc_getUnionMembers, onGetUnionMembers);
    net.addEventListener(Qmb_rpc_getUnionMembersNum, onGetUnionMembersNum);
    net.addEventListener(Qmb_union_GetMyAllyInfo, onGetMyAllyInfo);
    net.addEventListener(Qmb_union_GetAllyEvents, onGetAllyEvents);
    net.addEventListener(Qmb_GetAllyStatRank, onGetAllyStatRank);
    net.addEventListener(Qmb_GetAllyMemberBrief, onGetAllyMemberBrief);
}

}  // namespace qelt
