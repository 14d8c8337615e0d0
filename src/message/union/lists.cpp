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

constexpr int kEventWidth = 64;

template <class Row>
UnionRows<Row> readRows(Message& m, Row (*readRow)(Message&)) {
    UnionRows<Row> result{m.getCode()};
    if (result.code.ok()) result.rows = m.getList(readRow);
    return result;
}

UnionInvite readInvite(Message& m) {
    return {m.get<UnionInvite::Kind>(), m.getLong(),        m.getLong(), m.getLong(),
            m.getString(kTag),          m.getString(kName), m.getLong()};
}

RecommendedUnion readRecommended(Message& m) {
    RecommendedUnion row{m.getLong(),       m.getLong(),        m.getLong(),
                         m.getString(kTag), m.getString(kName), m.getSuperLong()};
    m.read(row.rank, row.members, row.memberMax, row.lan, row.time, row.rule, row.applying, row.inviting);
    return row;
}

UnionRankPage::Row readRanked(Message& m) {
    UnionRankPage::Row row{m.getLong(),        m.getLong(), m.getString(kTag),
                           m.getString(kName), m.getLong(), m.getSuperLong()};
    m.read(row.rels, row.members, row.memberMax, row.applying, row.inviting);
    return row;
}

RankCounts readRankCounts(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong(), m.getLong(), m.getLong()};
}

UnionDetail::Technology readTechnology(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong(), m.getLong(), m.getLong()};
}

UnionMember readMember(Message& m) {
    UnionMember member{m.getLong(), m.getLong(), m.getLong(), m.getString(kName)};
    m.read(member.power, member.kills, member.level, member.face, member.cid, member.ulevel, member.title, member.dua,
           member.param1, member.param2, member.param3, member.param4);
    return member;
}

UnionEvent readEvent(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong(), m.getString(kEventWidth)};
}

InnerRankRow readInnerRank(Message& m) {
    return {m.getLong(), m.getLong(), m.getString(kName), m.getLong(), m.getLong(), m.getLong(), m.getLong()};
}

UnionRows<UnionInvite> onGetMyAllyInvites(Message& m) {
    return readRows(m, readInvite);
}

UnionRows<RecommendedUnion> onGetRecommendAllyList(Message& m) {
    return readRows(m, readRecommended);
}

UnionRankPage onGetRankAlly(Message& m) {
    UnionRankPage page{m.getCode()};
    if (!page.code.ok()) return page;
    Long alliance;
    m.read(page.time, page.ranking, page.isLast, page.myRank, page.filter, alliance);
    page.rows = m.getList(readRanked);
    return page;
}

UnionOverview onGetUnionOverview(Message& m) {
    UnionOverview overview{{m.getCode()}};
    if (!overview.code.ok()) return overview;
    overview._rank = m.getLong();
    overview._flag = m.getString(kTag);
    overview._name = m.getString(kName);
    overview._ledername = m.getString(kName);
    m.read(overview._totem, overview._language, overview._curmember, overview._memberMax);
    overview._bbs = m.getString(kNotice);
    m.read(overview._lederuid, overview._unionid);
    m.skip(2);  // the preference and the time zone
    return overview;
}

UnionDetail onGetUnionDetail(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {{code}};
    UnionDetail detail{{code, m.getLong(), m.getString(kTag), m.getString(kName), m.getLong(), m.getString(kName)}};
    m.read(detail._curmember, detail._memberMax, detail._rank);
    detail._power = m.getSuperLong();
    detail._bbs = m.getString(kNotice);
    detail._baselv = m.getLong();
    detail.counts = readRankCounts(m);
    m.read(detail._giftlv, detail._giftpt, detail._giftptsum, detail._lederuid);
    detail.technologies = m.getList(readTechnology);
    return detail;
}

UnionMembers onGetUnionMembers(Message& m) {
    UnionMembers members{{m.getCode()}};
    if (!members.code.ok()) return members;
    m.getString(kTag);
    members.rank = m.getLong();
    members.rows = m.getList(readMember);
    return members;
}

UnionMemberCounts onGetUnionMembersNum(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    UnionMemberCounts result{code, m.getString(kTag), readRankCounts(m)};
    m.skip();
    return result;
}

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

    dd.myUnion.row(1).assign(info.row(1));
    dd.myUnionTecs = std::move(technologies);
    return code;
}

UnionRows<UnionEvent> onGetAllyEvents(Message& m) {
    return readRows(m, readEvent);
}

InnerRankPage onGetAllyStatRank(Message& m) {
    InnerRankPage page{{m.getCode()}};
    if (!page.code.ok()) return page;
    m.skip(2);  // the ranking and the period, as asked
    page.resetTime = m.getLong();
    page.rows = m.getList(readInnerRank);
    return page;
}

MemberCard onGetAllyMemberBrief(Message& m) {
    MemberCard card{m.getCode()};
    if (card.code.ok()) card.member = readMember(m);
    return card;
}

}  // namespace

Message allyInvitesRequest() {
    return request(kAllyInvites);
}

Message recommendedAlliesRequest() {
    return request(kRecommendedAllies);
}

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
