// What the player does to the mailbox's rows: ticks them and acts on them together, collects them, and opens them.
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/view/mail/mail_layer.h"
#include "game/world/world_control.h"
#include "state/chat_codes.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {
constexpr float kShareDelay = 0.5F;

bool isAggregate(ReportKind kind) {
    return kind != ReportKind::Fight && kind != ReportKind::Scout;
}

// One that is sliding away may open again at once.
bool isUp(ScreenName key) {
    const ShowState state = pop.showState(key);
    return state == ShowState::Opening || state == ShowState::Shown;
}

bool isPlainMail(Long kind) {
    return kind == 0 || kind == 1 || kind == 2;
}

// Aggregate rows have no box.
void tickBox(Widget& row, bool ticked) {
    if (auto* box = row.findChild<CheckBox>("checkbox2/checkbox")) box->setChecked(ticked);
}

template <class Row>
std::vector<Id> tickedIds(const std::vector<Row>& rows) {
    std::vector<Id> ids;
    for (const Row& row : rows) {
        if (row.selected2) ids.push_back(row.id);
    }
    return ids;
}

}  // namespace

// Points at the member itself, so that callers change the real rows. Null means a mail tab, and
// several callers then turn to _showData.
std::vector<mailLayer::NoticeRow>* mailLayer::shownReports() {
    if (_type == MailTab::Reports) return &_repData;
    if (_type == MailTab::Notices) return &_NoticeData;
    return nullptr;
}

// Row indices count from 1 in these handlers: 1 is _showData[0], and 0 or a number above the size
// is ignored.
void mailLayer::checkEvent(std::size_t index, bool ticked) {
    if (index < 1 || index > _showData.size()) return;
    _showData[index - 1].selected = ticked;
    updateBtns();
}

void mailLayer::checkRepEvent(std::size_t index, bool ticked) {
    auto* rows = shownReports();
    if (!rows || index < 1 || index > rows->size()) return;
    (*rows)[index - 1].selected2 = ticked;
    updateBtns();
}

// The tick goes into the rows' data, and into a box only where rowItem finds a widget. The
// requests are built from the data, so a row without a widget is still acted on.
void mailLayer::BtnALLEvent(bool ticked) {
    const auto tick = [this, ticked](std::size_t index) {
        if (Widget* item = rowItem(index)) tickBox(*item, ticked);
    };
    if (auto* rows = shownReports()) {
        for (std::size_t n = 0; n < rows->size(); ++n) {
            // Without this, ticking all would put the ids of rows that have no box into a delete
            // request.
            if (_type == MailTab::Reports && isAggregate((*rows)[n].type)) continue;
            (*rows)[n].selected2 = ticked;
            tick(n + 1);
        }
    } else {
        for (std::size_t n = 0; n < _showData.size(); ++n) {
            _showData[n].selected = ticked;
            tick(n + 1);
        }
    }
    updateBtns();
}

// Sends the ticked rows and clears the ticks, but leaves the rows in place: updateMailAction or
// updateRepAction takes them out once the server has answered with their ids.
void mailLayer::BtnDeleteEvent() {
    child<CheckBox>("ops/checkAll").setChecked(false);
    if (auto* rows = shownReports()) {
        if (rows->empty()) return;
        // One waiting award among the ticked notices stops the whole deletion. The early return
        // skips clearRepSelect, so the single ticks stay for the player to correct.
        const bool unclaimed = std::ranges::any_of(
            *rows, [](const NoticeRow& row) { return row.selected2 && row.awardTime == ReportRow::kAwardWaiting; });
        if (_type == MailTab::Notices && unclaimed) {
            return tip("有通知中包含未领取奖励，无法删除");
        }
        qz.net->rpc(deleteReportsRequest(tickedIds(*rows)), Mask::Clear);
        return clearRepSelect();
    }
    if (_showData.empty()) return;
    std::vector<MailHeader> ticked;
    for (const MailRow& mail : _showData) {
        if (mail.selected) ticked.push_back(mail);
    }
    const auto op = _type == MailTab::Sent ? MailOperation::DeleteSent : MailOperation::DeleteReceived;
    qz.net->rpc(mailActionRequest(op, ticked), Mask::Clear);
    clearSelect();
}

// A collected row keeps its state: marking it read would take it out of the collection.
void mailLayer::BtnReadEvent() {
    child<CheckBox>("ops/checkAll").setChecked(false);
    if (auto* rows = shownReports()) {
        if (rows->empty()) return;
        std::vector<Id> ids;
        for (const NoticeRow& row : *rows) {
            if (row.selected2 && row.state != ReportState::Collected) ids.push_back(row.id);
        }
        // With rows ticked in the states Unread, Collected and Read, the first and third are sent.
        // If just collected ones are ticked there is no request, yet the ticks are still cleared.
        if (!ids.empty()) qz.net->rpc(reportStateRequest(ReportState::Read, ids), Mask::Clear);
        return clearRepSelect();
    }
    if (_showData.empty()) return;
    std::vector<MailHeader> ticked;
    for (std::size_t n = 0; n < _showData.size(); ++n) {
        if (!_showData[n].selected) continue;
        setMailRead(n + 1);
        ticked.push_back(_showData[n]);
    }
    qz.net->rpc(mailActionRequest(MailOperation::MarkRead, ticked), Mask::Clear);
    clearSelect();
}

// Until the answer comes, the row's flags are the reverse of its box: a tick leaves kRead alone in
// them, and updateMailColloct writes kRead with kCollected when the answer confirms the change.
void mailLayer::collectEvent(std::size_t index, bool ticked) {
    if (index < 1 || index > _showData.size()) return;
    MailRow& mail = _showData[index - 1];
    // The collected bit holds the state before the tap, so that the request asks for the change.
    mail.read_flag = ticked ? MailHeader::kRead : MailHeader::kRead | MailHeader::kCollected;
    updateBtns();
    collectMail(mail.id);
}

void mailLayer::collectMail(Id id) {
    const auto mail = std::ranges::find(_showData, id, &MailRow::id);
    if (mail == _showData.end()) return;
    qz.net->postMessage(toggleCollectRequest(*mail));
}

// Unlike a mail, the row is not changed here: the request names the wanted state, and
// updateRepAction stores the state that the server answers with. Taking the tick away asks for
// Read, not Unread.
void mailLayer::collectRepEvent(std::size_t index, bool ticked) {
    auto* rows = shownReports();
    if (!rows || index < 1 || index > rows->size()) return;
    updateBtns();
    const auto state = ticked ? ReportState::Collected : ReportState::Read;
    qz.net->rpc(reportStateRequest(state, {(*rows)[index - 1].id}), Mask::Clear);
}

void mailLayer::clearSelect() {
    for (std::size_t n = 0; n < _showData.size(); ++n) {
        _showData[n].selected = false;
        if (Widget* item = rowItem(n + 1)) tickBox(*item, false);
    }
    updateBtns();
}

void mailLayer::clearRepSelect() {
    if (auto* rows = shownReports()) {
        for (std::size_t n = 0; n < rows->size(); ++n) {
            (*rows)[n].selected2 = false;
            if (Widget* item = rowItem(n + 1)) tickBox(*item, false);
        }
    }
    updateBtns();
}

// After onEnd, _tables is false and the batch bar is hidden without a look at the rows. Otherwise
// one ticked row is enough to show it; sent mails get no read button.
void mailLayer::updateBtns() {
    if (!_tables) return show("batch", false);
    bool any = false;
    if (const auto* rows = shownReports()) {
        any = std::ranges::any_of(*rows, &NoticeRow::selected2);
    } else {
        any = std::ranges::any_of(_showData, &MailRow::selected);
    }
    show("batch", any);
    show("batch/read", _type != MailTab::Sent);
}

// Runs once a second from update() and after list answers, so setShown touches a widget only when
// its visibility changes. fitList comes last because the list's height depends on whether "ops" is
// visible.
void mailLayer::checkBtnAll() {
    const auto setShown = [this](std::string_view path, bool shown) {
        if (child(path).isVisible() != shown) show(path, shown);
    };
    // Shows one text at most: empty("noReport", true) shows that one and hides the other two, and
    // false hides all three.
    const auto empty = [&setShown](std::string_view which, bool shown) {
        for (const std::string_view text : {"noMail", "noReport", "noNotice"}) setShown(text, shown && text == which);
    };
    switch (_type) {
        case MailTab::Inbox:
        case MailTab::Sent:
            setShown("ops", true);
            setShown("ops/checkAll", !_showData.empty());
            setShown("ops/checkAllLabel", !_showData.empty());
            empty("noMail", _showData.empty());
            break;
        case MailTab::Reports: {
            // Reports of the kinds Hero and Boss alone leave nothing to tick, so the bar goes; one
            // Fight row among them brings it back.
            const bool selectable =
                std::ranges::any_of(_repData, [](const NoticeRow& r) { return !isAggregate(r.type); });
            empty("noReport", _repData.empty());
            setShown("ops", selectable);
            setShown("ops/checkAll", true);
            setShown("ops/checkAllLabel", true);
            break;
        }
        case MailTab::Notices:
            empty("noNotice", _NoticeData.empty());
            setShown("ops", !_NoticeData.empty());
            setShown("ops/checkAll", true);
            setShown("ops/checkAllLabel", true);
            break;
    }
    fitList();
}

void mailLayer::onMailWrite() {
    if (!pop.isShowing(screen::mailWrite)) pop.onShowPopDialog(screen::mailWrite, MailDraft{});
}

void mailLayer::openReceiveEvent(std::size_t index) {
    if (index < 1 || index > _showData.size()) return;
    setMailRead(index);
    playSound(sound::Pick);
    MailRow& mail = _showData[index - 1];
    if (!isPlainMail(mail.mail_type)) return openShare(index);
    // A second tap while the reader is opening or shown still marks the mail and plays the sound,
    // but opens no second reader.
    if (isUp(screen::mailReceive)) return;
    // Comes after shares have left for openShare, which decides by this flag whether to send its
    // MarkRead request.
    mail.read_flag |= MailHeader::kRead;
    pop.popDialog(screen::mailReceive, *this, MailPlace{index, _showData.size(), mail.id});
}

// A share goes where its link points, once it has been marked read; a link that was cut short goes nowhere.
void mailLayer::openShare(std::size_t index) {
    Widget* row = rowItem(index);
    if (!row) return;
    // A copy, since the row may have been reloaded or erased by the time the delayed action runs;
    // a reference into _showData would then dangle.
    const MailRow mail = _showData[index - 1];
    performWithDelay(
        row->child("touch"),
        [this, mail] {
            if ((mail.read_flag & MailHeader::kRead) == 0) {
                qz.net->rpc(mailActionRequest(MailOperation::MarkRead, {mail}), Mask::Clear);
            }
            const auto fields = Split(mail.content, ",");
            if (mail.mail_type == Long(LineKind::Report)) {
                // The report id is the sixth field: "a,b,c,d,e,4711" opens report 4711, while five
                // fields, or a sixth that is no number, give 0 and end here.
                const auto report = fields.size() >= 6 ? parseLong(fields[5]) : std::nullopt;
                if (report.value_or(0) <= 0) return;
                pop.onShowPopDialog(screen::fightRep, FightReportArgs{.id = *report, .fromView = true});
                return;
            }
            const auto shared = fields.empty() ? std::nullopt : parseLong(fields[0]);
            if (shared.value_or(0) == 0) return;
            // A cell of a cross-server room is negative; it can only be shown from that room, and the other way round.
            if ((*shared < 0) != (dd.KSRoom != 0)) {
                return tip("这个位置不在当前的地图上");
            }
            const int cell = int(*shared < 0 ? -*shared : *shared);
            // From another scene the change of scene takes the cell along, and the steps below are
            // left out, as they need the world map to be present.
            if (!isCurrentScene(SceneKind::World)) return yunClose(SceneKind::World, {.cell = cell});
            if (!dd.worldLayer) return;
            if (dd.worldControl) dd.worldControl->closePannel();
            // Cells count from 1 in the link and from 0 here: a link to -120 inside a room gives
            // cell 120, which is centred as 119.
            dd.worldLayer->setSceneCenterByGid(cell - 1LL, true);
            performWithDelay(
                *this, [this] { goBack(); }, kShareDelay);
        },
        kShareDelay);
}

void mailLayer::openFightRepEvent(std::size_t index) {
    if (index < 1 || index > _repData.size()) return;
    setRpRead(index);
    playSound(sound::Pick);
    if (isUp(screen::fightRep)) return;
    const NoticeRow& report = _repData[index - 1];
    const auto fields = Split(report.content, "\\");
    // A second field of exactly "3" after a backslash gives isAll 3; a content with one field or
    // with another value there gives 0.
    const int wiped = fields.size() >= 2 && fields[1] == "3" ? 3 : 0;
    pop.onShowPopDialog(
        screen::fightRep,
        FightReportArgs{.id = report.id, .isAll = wiped, .collected = report.state == ReportState::Collected});
}

void mailLayer::openScoutRepEvent(std::size_t index) {
    if (index < 1 || index > _repData.size()) return;
    setRpRead(index);
    playSound(sound::Pick);
    if (isUp(screen::scoutRep)) return;
    const NoticeRow& report = _repData[index - 1];
    pop.onShowPopDialog(screen::scoutRep, ScoutReportArgs{report.id, report.content, report.time,
                                                          report.state == ReportState::Collected});
}

void mailLayer::openNoticeEvent(std::size_t index) {
    if (index < 1 || index > _NoticeData.size()) return;
    // Notices go through setMailRead, as they do in updateRepAction; the reports' rows use
    // setRpRead.
    setMailRead(index);
    playSound(sound::Pick);
    if (isUp(screen::notice)) return;
    pop.onShowPopDialog(screen::notice, MailPlace{index, _NoticeData.size()});
}

void mailLayer::openKindEvent(ReportKind kind) {
    playSound(sound::Pick);
    pop.onShowPopDialog(screen::repView, int(kind));
}

}  // namespace qelt
