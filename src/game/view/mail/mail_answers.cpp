// The mailbox keeps its rows in step with the answers to actions, and its badges with the unread counters.
#include "engine/ui/button.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/view/mail/mail_layer.h"
#include "message/mail_cache.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

// Names the dd.myinfo column that counts the unread reports of a kind. update() puts the count on
// that kind's row; kinds without an entry, such as Fight and Scout, get no badge there.
struct KindCounter {
    ReportKind kind;
    const char* column;
};
constexpr KindCounter kKindCounters[]{{ReportKind::Gathering, "urcj"}, {ReportKind::Hero, "urpve"},
                                      {ReportKind::Monster, "uryg"},   {ReportKind::Boss, "urboss"},
                                      {ReportKind::Gc, "urgc"},        {ReportKind::Zb, "urZB"},
                                      {ReportKind::Rboss, "urRboss"}};

// Tests the one bit, so a collected mail, which has both kRead and kCollected, counts as read.
bool isUnread(const ListedMail& mail) {
    return (mail.read_flag & MailHeader::kRead) == 0;
}

}  // namespace

// Only an unread mail of the inbox was counted, and the counters never go below 0.
void mailLayer::lowerUnread(const MailRow& mail) {
    if (_type != MailTab::Inbox || _specialType == Folder::Collected || !isUnread(mail)) return;
    // An alliance mail is in both counts: with uruionmail at 1 and urumail at 4 they become 0 and
    // 3. The guards are separate, so with uruionmail already 0 just urumail goes down.
    if (mail.mail_type == MailHeader::kAllianceMail && dd.myinfo["uruionmail"] > 0) dd.myinfo.add("uruionmail", -1);
    if (dd.myinfo["urumail"] > 0) dd.myinfo.add("urumail", -1);
}

void mailLayer::updateMailAction(const std::optional<MailActionResult>& result) {
    if (!result || !_tables) return;
    const auto find = [this](Id id) { return std::ranges::find(_showData, id, &MailRow::id); };
    if (result->opType == MailOperation::MarkRead) {
        for (const Id id : result->info) {
            const auto mail = find(id);
            if (mail == _showData.end()) continue;
            if (isUnread(*mail)) {
                // lowerUnread looks at the flag, so it has to run before kRead is set below. Once
                // that is set, a repeated answer for the same mail lowers nothing.
                lowerUnread(*mail);
                setMailRead(std::size_t(mail - _showData.begin()) + 1);
            }
            mail->read_flag |= MailHeader::kRead;
            mail_cache::markRead(id);
        }
    } else {
        for (const Id id : result->info) {
            const auto mail = find(id);
            if (mail == _showData.end()) continue;
            // Has to come before the erase, which ends the life of the row that the iterator
            // points at.
            lowerUnread(*mail);
            _showData.erase(mail);
            mail_cache::remove(id);
        }
        // Loads the folder again from its first page. That empties the rows, so clearSelect then
        // has just the buttons to update.
        showSendMails();
    }
    clearSelect();
}

void mailLayer::updateMailColloct(const std::optional<MailCollectResult>& result) {
    if (!result || result->type != 1 || !_tables) return;
    const auto mail = std::ranges::find(_showData, result->id, &MailRow::id);
    if (mail == _showData.end()) return;
    const bool collected = result->op == MailCollect::Collect;
    // The flags are replaced, not toggled, so they end up matching the answer whatever
    // collectEvent left in them.
    mail->read_flag = collected ? MailHeader::kRead | MailHeader::kCollected : MailHeader::kRead;
    if (Widget* item = rowItem(std::size_t(mail - _showData.begin()) + 1)) {
        item->child<CheckBox>("iscollect2/iscollect").setChecked(collected);
    }
}

void mailLayer::updateRepAction(const std::optional<ReportActionResult>& result) {
    if (!result || !_tables) return;
    const bool reports = _type == MailTab::Reports;
    if (!reports && _type != MailTab::Notices) return;
    // The answer is applied to the tab on show; ids that are not among its rows are passed over.
    auto& rows = reports ? _repData : _NoticeData;
    const auto find = [&rows](Id id) { return std::ranges::find(rows, id, &NoticeRow::id); };
    if (result->opType == ReportOperation::Delete) {
        for (const Id id : result->info) {
            if (const auto row = find(id); row != rows.end()) rows.erase(row);
        }
        reports ? showReps() : showNotice();
    } else if (result->opType == ReportOperation::SetState) {
        for (const Id id : result->info) {
            for (std::size_t n = 0; n < rows.size(); ++n) {
                NoticeRow& row = rows[n];
                if (row.id != id) continue;
                // Kept so that the tip appears for a change from Collected to Read, and not for a
                // plain reading, from Unread to Read.
                const ReportState before = row.state;
                row.state = result->state;
                Widget* item = rowItem(n + 1);
                if (!reports) {
                    // A notice counts as read in both other states, while its box is ticked for
                    // Collected alone.
                    if (result->state != ReportState::Unread) setMailRead(n + 1);
                    if (item)
                        item->child<CheckBox>("iscollect2/iscollect")
                            .setChecked(result->state == ReportState::Collected);
                    continue;
                }
                if (result->state == ReportState::Unread) {
                    if (item) item->child<CheckBox>("iscollect2/iscollect").setChecked(false);
                } else if (result->state == ReportState::Collected) {
                    if (item) item->child<CheckBox>("iscollect2/iscollect").setChecked(true);
                    setRpRead(n + 1);
                } else {
                    if (before == ReportState::Collected) {
                        tip("取消收藏成功", TipStyle::Good);
                    }
                    setRpRead(n + 1);
                    if (item) item->child<CheckBox>("iscollect2/iscollect").setChecked(false);
                }
                break;
            }
        }
    }
    clearRepSelect();
}

void mailLayer::updatereceive(Code code) {
    // On other tabs or folders nothing is needed, as opening them loads their list anew.
    if (code.ok() && _type == MailTab::Sent && _specialType == Folder::Personal) showSendMails();
}

void mailLayer::updateReporBonus(const ReportBonus& result) {
    if (!result.code.ok() || _type != MailTab::Notices || !_tables) return;
    for (std::size_t n = 0; n < _NoticeData.size(); ++n) {
        // Changes the row in place without a reload, so the place in the list and the ticks stay.
        if (_NoticeData[n].id != result.report.value) continue;
        _NoticeData[n].awardTime = 1;
        if (Widget* item = rowItem(n + 1)) item->setPicture("kind", "i15_mail.png");
    }
}

// Once a second: the badges, and a reload when more is unread than was.
void mailLayer::update() {
    if (!_tables) return;
    // Compares a counter with its last value. From 0 to 3 on the open tab it reloads, for mails
    // and reports only if the list is empty; from 3 to 5 it reloads and keeps the view; from 5 to
    // 2 it just remembers the 2. With `waits`, an awaited page holds the reload back, but the new
    // count is still remembered.
    const auto follow = [this](Count& seen, Count now, MailTab tab, bool empty, bool waits, auto reload) {
        const bool here = _type == tab && !(waits && _isGet);
        if (seen == 0 && now > 0) {
            seen = now;
            if (here && (!waits || empty)) (this->*reload)();
            return;
        }
        if (here && now > seen) reloadKeepingView(reload);
        seen = now;
    };
    const Count mails = dd.myinfo["urumail"];
    follow(_tips[0], mails, MailTab::Inbox, _showData.empty(), true, &mailLayer::showSendMails);
    child<Badge>("topNavi/receive/tag").setCount(mails);
    child<Badge>("folders/alliance/tag").setCount(dd.myinfo["uruionmail"]);
    follow(_tips[2], dd.myinfo["ursys"], MailTab::Notices, _NoticeData.empty(), false, &mailLayer::showNotice);
    child<Badge>("topNavi/report/tag").setCount(dd.myinfo["ursys"]);
    follow(_tips[1], dd.myinfo["urreport"], MailTab::Reports, _repData.empty(), true, &mailLayer::showReps);
    child<Badge>("topNavi/btreport/tag").setCount(dd.myinfo["urreport"]);
    child<Badge>("topNavi/send/tag").setCount(0);
    if (_type == MailTab::Reports) {
        for (std::size_t n = 0; n < _repData.size(); ++n) {
            const auto counter = std::ranges::find(kKindCounters, _repData[n].type, &KindCounter::kind);
            if (counter == std::end(kKindCounters)) continue;
            // A badge is set only on rows that have a widget now; a later second's call covers
            // those that appear afterwards.
            if (Widget* item = rowItem(n + 1)) item->child<Badge>("kind/tag").setCount(dd.myinfo[counter->column]);
        }
    }
    // Comes last, as a reload above may have emptied the rows on which these texts and buttons
    // depend.
    checkBtnAll();
}

}  // namespace qelt
