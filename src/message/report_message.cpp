#include "message/report_message.h"

#include "framework/net_layer.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/mail.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kName = 15, kTag = 3;

ReportRow readRow(Message& m) {
    ReportRow row{m.getSuperLong(),    m.getLong(),        m.get<ReportState>(),
                  m.get<ReportKind>(), m.getSizedString(), m.getLong()};
    if (row.awardTime == ReportRow::kNoAward) {
        m.skip();  // a length with no text
    } else {
        row.awardStr = m.getSizedString();
    }
    return row;
}

std::optional<ReportPage> onReportGetList(Message& m) {
    if (!getCodeWithTip(m).ok()) return std::nullopt;
    ReportPage page;
    m.read(page.type, page.collect);
    const NetTable unread = m.getRow(NetTable::plain({"ursys", "urreport", "urcj", "urpve"}));
    page.info = m.getList(readRow);
    const NetTable moreUnread = m.getRow(NetTable::plain({"uryg", "urboss", "urgc", "urZB", "urRboss"}));

    dd.myinfo.row(1).assign(unread.row(1)).assign(moreUnread.row(1));
    return page;
}

std::optional<ReportActionResult> onReportAction(Message& m) {
    if (!m.getCode().ok()) return std::nullopt;
    ReportActionResult result{m.get<ReportOperation>(), m.get<ReportState>(),
                              m.getList([](Message& row) { return row.getSuperLong(); })};
    if (result.opType == ReportOperation::Delete) showSuccess("删除成功");
    if (result.opType == ReportOperation::SetState && result.state == ReportState::Collected) showSuccess("收藏成功");
    return result;
}

ReportBonus onGetReportGetBonus(Message& m) {
    const Code code = getCodeWithTip(m);
    return {code, code.ok() ? m.getSuperLong() : 0};
}

ScoutReport::Party readParty(Message& m) {
    return {m.getLong(), m.getLong(), m.getString(kTag), m.getString(kName), m.getLong(), m.getLong()};
}

ScoutReport onGetScoutReport(Message& m) {
    ScoutReport r{m.getCode()};
    if (!r.code.ok()) return r;
    r.id = m.getSuperLong();
    m.read(r.time, r.pos, r.result);
    r.A = readParty(m);
    r.B = readParty(m);
    r.hero_name = m.getString(kName);
    m.read(r.hero_id, r.hero_office, r.hero_level, r.hero_power);
    for (auto* list : {&r.aryminfo, &r.cityinfo, &r.buildinfo, &r.tecinfo, &r.resinfo, &r.iteminfo}) {
        *list = m.getList([](Message& row) { return ScoutReport::Entry{row.getLong(), row.getLong()}; });
    }
    return r;
}

FightReportResult onGetFightReport(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    const Id id = m.getSuperLong();
    return {code, getFightReport(id, m)};
}

Message actionRequest(ReportOperation operation, ReportState state, const std::vector<Id>& ids) {
    ReportAction action{operation, state, {}};
    for (const Id id : ids) action.ids.push_back({id});
    return request(kReportAction, action);
}

}  // namespace

Message reportListRequest(ReportKind list, bool collectedOnly, Id after) {
    return request(kReportList, {list, collectedOnly, SuperLong{after}, SuperLong{0}});
}

Message deleteReportsRequest(const std::vector<Id>& ids) {
    return actionRequest(ReportOperation::Delete, ReportState::Read, ids);
}

Message reportStateRequest(ReportState state, const std::vector<Id>& ids) {
    return actionRequest(ReportOperation::SetState, state, ids);
}

Message clearReportsRequest(ReportKind list, const std::vector<Id>& ids) {
    return actionRequest(ReportOperation(list), ReportState::Read, ids);
}

Message reportBonusRequest(Id notice) {
    return request(kReportBonus, {SuperLong{notice}});
}

Message scoutReportRequest(Id report) {
    return request(kScoutReportBody, {SuperLong{report}});
}

Message fightReportRequest(Id report) {
    return request(kFightReportBody, {SuperLong{report}, 0});
}

void report_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_User_Report_GetList, onReportGetList);
    net.addEventListener(Qmb_User_Report_Action, onReportAction);
    net.addEventListener(Qmb_Get_Scout_Report, onGetScoutReport);
    net.addEventListener(Qmb_Get_Fight_Report, onGetFightReport);
    net.addEventListener(Qmb_Get_Report_Get_Bonus, onGetReportGetBonus);
}

}  // namespace qelt
