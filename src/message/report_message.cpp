/*
 * Asks the server for the player's battle and scout reports, and reads the replies. The request
 * functions at the end only build messages, which the caller sends; the replies come back through
 * the listeners that `report_addEventListener` registers. Each reader takes the result code first,
 * and reads a body only if the code is ok. The list reader also stores unread counts in
 * `dd.myinfo`; the others pass on what they read as their result.
 */
#include "message/report_message.h"

#include "framework/net_layer.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/mail.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

ReportRow readRow(Message& m) {
    // Braces fix the order of evaluation, so the fields are read as they lie in the message.
    ReportRow row{m.getSuperLong(),    m.getLong(),        m.get<ReportState>(),
                  m.get<ReportKind>(), m.getSizedString(), m.getLong()};
    // A row without an award still carries the length field. It has to be skipped, or each later
    // row would be read one field off.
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
    // The unread counts come in two groups, with the list of rows between them, so these three
    // reads can't be reordered.
    const NetTable unread = m.getRow(NetTable::plain({"ursys", "urreport", "urcj", "urpve"}));
    page.info = m.getList(readRow);
    const NetTable moreUnread = m.getRow(NetTable::plain({"uryg", "urboss", "urgc", "urZB", "urRboss"}));

    // Both groups go into the same row of `myinfo`, and only after the whole page has been read.
    dd.myinfo.row(1).assign(unread.row(1)).assign(moreUnread.row(1));
    return page;
}

std::optional<ReportActionResult> onReportAction(Message& m) {
    // Unlike the list, a refusal shows no tip here.
    if (!m.getCode().ok()) return std::nullopt;
    const auto done = decode<ReportAction>(m);
    ReportActionResult result{done.operation, done.state, {}};
    for (const SuperLong id : done.ids) result.info.push_back(id.value);
    // Only deleting and collecting get a toast. Other operations, such as marking as read, succeed
    // silently.
    if (result.opType == ReportOperation::Delete) showSuccess("删除成功");
    if (result.opType == ReportOperation::SetState && result.state == ReportState::Collected) showSuccess("收藏成功");
    return result;
}

ReportBonus onGetReportGetBonus(Message& m) {
    // The code is an argument, so it is read, and its tip shown, before `readAnswer` starts on the
    // message.
    return readAnswer<ReportById>(m, getCodeWithTip(m));
}

ScoutReport::Party partyOf(const ScoutBody::Party& p) {
    return {p.uid, p.office, p.tag, p.name, p.ico, p.pos};
}

std::vector<ScoutReport::Entry> entriesOf(const std::vector<ScoutBody::Entry>& entries) {
    std::vector<ScoutReport::Entry> list;
    for (const auto& [id, count] : entries) list.push_back({id, count});
    return list;
}

ScoutReport onGetScoutReport(Message& m) {
    ScoutReport r{m.getCode()};
    // A refused report goes back with its code alone, the other fields keeping their defaults.
    if (!r.code.ok()) return r;
    const auto body = decode<ScoutBody>(m);
    r.id = body.id.value;
    r.time = body.time;
    r.pos = body.pos;
    r.result = body.result;
    r.A = partyOf(body.scout);
    r.B = partyOf(body.scouted);
    r.hero_name = body.heroName;
    r.hero_id = body.heroId;
    r.hero_office = body.heroOffice;
    r.hero_level = body.heroLevel;
    r.hero_power = body.heroPower;
    r.aryminfo = entriesOf(body.troops);
    r.cityinfo = entriesOf(body.walls);
    r.buildinfo = entriesOf(body.buildings);
    r.tecinfo = entriesOf(body.research);
    r.resinfo = entriesOf(body.resources);
    r.iteminfo = entriesOf(body.items);
    return r;
}

FightReportResult onGetFightReport(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    // The report's id stands before the body, so it must be read before `getFightReport` takes
    // over the message.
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
    // The action has a state field in any case, but `onReportAction` looks at it only for
    // `SetState`.
    return actionRequest(ReportOperation::Delete, ReportState::Read, ids);
}

Message reportStateRequest(ReportState state, const std::vector<Id>& ids) {
    return actionRequest(ReportOperation::SetState, state, ids);
}

Message clearReportsRequest(ReportKind list, const std::vector<Id>& ids) {
    // The number of the list serves as the operation, so the two enums must agree on it: list 5 is
    // cleared by operation 5.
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
    // `qz.net` is dereferenced unchecked, so it must be set before this is called.
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_User_Report_GetList, onReportGetList);
    net.addEventListener(Qmb_User_Report_Action, onReportAction);
    net.addEventListener(Qmb_Get_Scout_Report, onGetScoutReport);
    net.addEventListener(Qmb_Get_Fight_Report, onGetFightReport);
    net.addEventListener(Qmb_Get_Report_Get_Bonus, onGetReportGetBonus);
}

}  // namespace qelt
