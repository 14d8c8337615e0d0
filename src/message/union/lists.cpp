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

template <class Row, class Record>
UnionRows<Row> readRows(Message& m, Row (*rowOf)(Record&)) {
    UnionRows<Row> result{m.getCode()};
    if (!result.code.ok()) return result;
    for (Record& record : decode<Rows<Record>>(m).rows) result.rows.push_back(rowOf(record));
    return result;
}

UnionInvite inviteOf(InviteRecord& i) {
    return {i.type, i.time, i.union_id, i.mark, std::move(i.short_.value), std::move(i.name.value), i.rank};
}

RecommendedUnion recommendedOf(RecommendedRecord& u) {
    return {u.union_id,
            u.lv,
            u.mark,
            std::move(u.short_.value),
            std::move(u.name.value),
            u.fight.value,
            u.rank,
            u.members,
            u.memberMax,
            u.lan,
            u.time,
            u.rule,
            u.applying,
            u.inviting};
}

UnionMember memberOf(MemberRecord& m) {
    return {m.uid,       m.rank,      m.lastupdate, std::move(m.name.value),
            m.power,     m.kills,     m.level,      m.face,
            m.cid,       m.ulevel,    m.title,      m.dua,
            m.params[0], m.params[1], m.params[2],  m.params[3]};
}

UnionEvent eventOf(EventRecord& e) {
    return {e.id, e.time, e.index, std::move(e.content.value)};
}

UnionRows<UnionInvite> onGetMyAllyInvites(Message& m) {
    return readRows(m, inviteOf);
}

UnionRows<RecommendedUnion> onGetRecommendAllyList(Message& m) {
    return readRows(m, recommendedOf);
}

UnionRankPage onGetRankAlly(Message& m) {
    UnionRankPage page{m.getCode()};
    if (!page.code.ok()) return page;
    AllyRankPage ranked = decode<AllyRankPage>(m);
    page.time = ranked.time;
    page.ranking = ranked.ranking;
    page.isLast = ranked.isLast;
    page.myRank = ranked.myRank;
    page.filter = ranked.filter;
    for (RankedRecord& r : ranked.rows) {
        page.rows.push_back({r.rank, r.unionid, std::move(r.short_.value), std::move(r.name.value), r.totem,
                             r.power.value, r.rels, r.members, r.memberMax, r.applying, r.inviting});
    }
    return page;
}

UnionOverview onGetUnionOverview(Message& m) {
    UnionOverview overview{{m.getCode()}};
    if (!overview.code.ok()) return overview;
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

UnionMembers onGetUnionMembers(Message& m) {
    UnionMembers members{{m.getCode()}};
    if (!members.code.ok()) return members;
    MembersListed listed = decode<MembersListed>(m);
    members.rank = listed.rank;
    for (MemberRecord& member : listed.rows) members.rows.push_back(memberOf(member));
    return members;
}

UnionMemberCounts onGetUnionMembersNum(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    MemberCounts counts = decode<MemberCounts>(m);
    return {code, std::move(counts.tag.value), counts.counts};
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
    return readRows(m, eventOf);
}

InnerRankPage onGetAllyStatRank(Message& m) {
    InnerRankPage page{{m.getCode()}};
    if (!page.code.ok()) return page;
    auto ranked = decode<InnerRanked>(m);
    page.resetTime = ranked.resetTime;
    for (InnerRankRecord& r : ranked.rows) {
        page.rows.push_back({r.rank, r.uid, std::move(r.name.value), r.face, r.fight, r.value, r.office});
    }
    return page;
}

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
