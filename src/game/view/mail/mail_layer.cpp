/*
 * Runs the mailbox window: it asks the server for pages of mails, reports or notices and shows
 * them in one list. Opening another tab, folder or sub-tab empties the rows, raises _resets and
 * sends a request, queued with that number. An answer takes the front number of its queue and is
 * dropped if the lists were reset since; otherwise its rows are appended and the last id becomes
 * the cursor for the next page. Reaching the bottom asks for that page unless one is awaited. The
 * rows live in three vectors, and _listed holds indices into one of them, counted from 1.
 */
#include "game/view/mail/mail_layer.h"

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/hud_bars.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/mail/notice_text.h"
#include "message/mail_cache.h"
#include "state/config_names.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// A report page with fewer rows than this is taken for the last one: 10 rows let scrolling ask
// again, 9 do not.
constexpr std::size_t kPageRows = 10;

// The bars above the list, from the top: the title, the tabs, the folders or sub-tabs, and the ticking bar.
constexpr float kTitleBar = 105, kTabBar = 87, kFolderBar = 100, kOpsBar = 80;

// The list's height on a screen `room` high. Without the ticking bar, the reports keep 10 of its room and the
// notices take 3 less than theirs.
float listHeight(float room, MailTab tab, bool ops) {
    // On a screen 1280 high, top is 1175. Reports get 908 with the ticking bar and 978 without,
    // notices 1008 and 1085, and the mail tabs 908 either way.
    const float top = room - kTitleBar;
    switch (tab) {
        case MailTab::Reports: return ops ? top - kTabBar - kFolderBar - kOpsBar : top - kTabBar - 110;
        case MailTab::Notices: return ops ? top - kTabBar - kOpsBar : top - 90;
        case MailTab::Inbox:
        case MailTab::Sent: break;
    }
    return top - kTabBar - kFolderBar - kOpsBar;
}

// Redraws rows of the list, keeping those that were in view where they stood: the rows of a later page come under
// them, and a first page shows from the top.
template <class Draw>
void keepingPlace(ScrollView& list, Draw draw) {
    // Measured before draw() changes the inner height. With an offset of -400 and 1000 of content
    // this is 600; after growth to 2000 the offset becomes -1400, the same distance from the top.
    const float fromTop = list.offset().y + list.innerSize().height;
    draw();
    list.scrollTo({list.offset().x, fromTop - list.innerSize().height});
}

// A system mail's texts keep the keys of its notices before commas; they go.
std::string dropKeys(const std::string& text) {
    std::string kept;
    for (std::size_t n = 0; n < text.size(); ++n) {
        // "3,Gift" becomes "Gift", while a digit at the end of the text or before another
        // character stays. The cast is needed because isdigit is undefined for negative values,
        // which bytes of multi-byte text can be as a char.
        if (std::isdigit(static_cast<unsigned char>(text[n])) != 0 && n + 1 < text.size() && text[n + 1] == ',') {
            ++n;
            continue;
        }
        kept += text[n];
    }
    return kept;
}

}  // namespace

void mailLayer::onCreate() {
    _spinner.attach(child("waiting/spinner"));

    child<Tabs>("topNavi").onSelect([this](int index) { selectType(MailTab(index + 1)); });
    child<Tabs>("folders").onSelect([this](int index) { selectSpecialType(Folder(index + 1)); });
    child<Tabs>("repTabs").onSelect([this](int index) { selecRepType(RepType(index + 1)); });
    child<CheckBox>("ops/checkAll").onToggle([this](CheckBox&, bool ticked) { BtnALLEvent(ticked); });
    onTap("ops/checkAllLabel", [this] {
        auto& box = child<CheckBox>("ops/checkAll");
        box.setChecked(!box.isChecked());
        BtnALLEvent(box.isChecked());
    });
    onTap("ops/write", [this] { onMailWrite(); });
    onTap("batch/delete", [this] { BtnDeleteEvent(); });
    onTap("batch/read", [this] { BtnReadEvent(); });
    // The list asks for its rows through _listed at the time of the call, turning a row counted
    // from 0 into an index counted from 1.
    list().setRows({.count = [this] { return int(_listed.size()); },
                    .fill = [this](Widget& row, int at) { fillRow(row, _listed[std::size_t(at)]); },
                    .model = [this](int at) { return modelOf(_listed[std::size_t(at)]); },
                    .tag = [this](int at) { return Tag(_listed[std::size_t(at)]); }});
    list().onBounceBottom([this] { scrollViewEvent(); });
}

bool mailLayer::onShowMail(MailTab tab) {
    // Comes first, because onInit sends the first request and queues it; initData would wipe that
    // entry from the queue.
    initData();
    onInit(tab);
    return true;
}

void mailLayer::initData() {
    // -1 stands for no answer yet: getMailListByType then asks from cursor 0, and scrollViewEvent
    // does not ask for more mails.
    _userMailCount = _userRecvID = -1;
    _repCount = _noticeCount = 0;
    // The mails start from the present count, so update() sees no rise at once. The other two
    // start from 0, so their first count above 0 is taken as a rise.
    _tips = {dd.myinfo["urumail"], 0, 0};
    _showData.clear();
    _repData.clear();
    _NoticeData.clear();
    _listed.clear();
    _tables = true;
    _mailPages.clear();
    _savedPages.clear();
    _reportPages.clear();
    _isGet = false;
    _enemy = enemyNames();
    _Cfg_Activity = levelEventNames();
}

void mailLayer::onInit(MailTab tab) {
    addUiEvent();
    showWaiting(false);
    _listed.clear();
    list().refresh();
    _type = tab;
    _canGet = true;
    child<Tabs>("topNavi").select(int(tab) - 1);
    showFirstFolder(tab);
    updateBtns();
    hideEmpty();
}

bool mailLayer::onBefore() {
    every(1, [this] { update(); });
    mail_cache::clearPages();
    whileOpen(qz.net->registerEvent(Qmb_Get_Report_Get_Bonus, [this](const ReportBonus& r) { updateReporBonus(r); }));
    return true;
}

void mailLayer::onStart() {
    update();
}

void mailLayer::onEnd() {
    list().stopAllActions();
    // From here on update(), updateBtns() and the answer handlers that test _tables leave the rows
    // alone.
    _tables = false;
    _showData.clear();
    _repData.clear();
    _NoticeData.clear();
    _listed.clear();
    list().dropRows();
    if (!isBeingReplaced()) {
        if (HudBars* shown = sceneHudBars()) shown->unSelectBtns();
    }
}

bool mailLayer::onReturn() {
    if (Screen* reader = pop.getShowing(screen::mailReceive)) {
        reader->goBack();
        return true;
    }
    return false;
}

void mailLayer::addUiEvent() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_Mail_GetMailList, [this](const auto& r) { updateReceiveMsg(r); }));
    whileOpen(net.registerEvent(Qmb_Mail_GetSavedMailList, [this](const auto& r) { updateSaveView(r); }));
    whileOpen(net.registerEvent(Qmb_User_Report_GetList, [this](const auto& r) { getRepList(r); }));
    whileOpen(net.registerEvent(Qmb_Mail_MailAction, [this](const auto& r) { updateMailAction(r); }));
    whileOpen(net.registerEvent(Qmb_Mail_SaveMail, [this](const auto& r) { updateMailColloct(r); }));
    whileOpen(net.registerEvent(Qmb_User_Report_Action, [this](const auto& r) { updateRepAction(r); }));
    whileOpen(net.registerEvent(Qmb_Mail_SendMail, [this](Code code) { updatereceive(code); }));
}

// The HUD's report button, over a mailbox that shows another tab.
void mailLayer::selectTab(MailTab tab) {
    selectType(tab);
}

void mailLayer::selectType(MailTab tab) {
    auto& tabs = child<Tabs>("topNavi");
    if (tabs.selected() != int(tab) - 1) tabs.select(int(tab) - 1);
    hideEmpty();
    if (tab == _type) return;
    _type = tab;
    show("batch", false);
    child<CheckBox>("ops/checkAll").setChecked(false);
    showFirstFolder(tab);
}

// A tab opens on its first folder, with every kind of report.
void mailLayer::showFirstFolder(MailTab tab) {
    // Set before the strips move and before the request: selectSpecialType and selecRepType return
    // early for an unchanged value, and the requests read these two.
    _specialType = Folder::Personal;
    _repType = RepType::All;
    child<Tabs>("folders").select(0);
    child<Tabs>("repTabs").select(0);
    placeBars();
    switch (tab) {
        case MailTab::Reports: showReps(); break;
        case MailTab::Notices: showNotice(); break;
        default: showSendMails(); break;
    }
}

void mailLayer::selectSpecialType(Folder folder) {
    if (folder == _specialType) return;
    _specialType = folder;
    show("batch", false);
    child<CheckBox>("ops/checkAll").setChecked(false);
    showSendMails();
}

void mailLayer::selecRepType(RepType type) {
    if (type == _repType) return;
    _repType = type;
    show("batch", false);
    child<CheckBox>("ops/checkAll").setChecked(false);
    if (_type == MailTab::Reports) showReps();
    if (_type == MailTab::Notices) showNotice();
}

// The folders belong to the mail tabs, the collected one to the inbox, and the sub-tabs to the reports.
void mailLayer::placeBars() {
    const bool mails = _type == MailTab::Inbox || _type == MailTab::Sent;
    show("folders", mails);
    show("folders/collected", _type == MailTab::Inbox);
    show("repTabs", _type == MailTab::Reports);
    show("ops/write", mails);
    fitList();
}

// The list reaches from the bottom to the bars, and an empty list's text stands at its middle.
void mailLayer::fitList() {
    const float height = listHeight(size().height, _type, child("ops").isVisible());
    list().setHeight(height);
    for (const char* text : {"noMail", "noReport", "noNotice"}) {
        Widget& empty = child<Widget>(text);
        empty.setAnchor({0.5F, 0.5F});
        empty.setPosition(size().width / 2, height / 2);
    }
}

void mailLayer::resetLists() {
    // Makes the answers still on their way stale. A request made under 4 is queued with 4; once a
    // tab change has raised this to 5, its answer is dropped and the one queued with 5 is used.
    ++_resets;
    _userMailCount = _userRecvID = -1;
    _repCount = _noticeCount = 0;
    list().stopAutoScroll();
    child<CheckBox>("ops/checkAll").setChecked(false);
    _showData.clear();
    _repData.clear();
    _NoticeData.clear();
    _listed.clear();
    list().refresh();
}

void mailLayer::showSendMails() {
    resetLists();
    getMailListByType(false);
}

void mailLayer::showReps() {
    resetLists();
    getRepListByType(false);
}

void mailLayer::showNotice() {
    resetLists();
    getNoticeListByType(false);
}

void mailLayer::getMailListByType(bool needUp) {
    if (_specialType == Folder::Collected) {
        qz.net->rpc(collectedMailRequest(), Mask::Clear);
        _savedPages.push_back(_resets);
    } else {
        const MailBox box = _type == MailTab::Sent ? MailBox::Sent : MailBox::Inbox;
        // The first page is asked for from 0, later ones from the id of the last mail received.
        const Id cursor = _userMailCount == -1 ? 0 : _userRecvID;
        qz.net->rpc(mailListRequest(MailFolder(_specialType), box, cursor), Mask::Clear);
        // Answers are matched to requests by their order: one entry goes in per request, and an
        // answer, a failed one included, takes the front entry.
        _mailPages.push_back(_resets);
    }
    showWaiting(true, needUp);
    _isGet = true;
}

void mailLayer::getRepListByType(bool needUp) {
    askReports(Long(ReportKind::Reports), _repCount, needUp);
}

void mailLayer::getNoticeListByType(bool needUp) {
    askReports(Long(ReportKind::Notices), _noticeCount, needUp);
}

void mailLayer::askReports(Long list, Id cursor, bool needUp) {
    const bool collected = _repType == RepType::Collected;
    qz.net->rpc(reportListRequest(ReportKind(list), collected, cursor), Mask::Clear);
    _reportPages.push_back({_resets, list});
    showWaiting(true, needUp);
    _isGet = true;
}

void mailLayer::scrollViewEvent() {
    // One page at a time. Mails then go by the total: with 20 of 35 it asks again, with 35 it
    // stops. Reports and notices have no total here and go by _canGet.
    if (_isGet) return;
    switch (_type) {
        case MailTab::Inbox:
        case MailTab::Sent:
            if (Count(_showData.size()) < _userMailCount) getMailListByType(true);
            break;
        case MailTab::Reports:
            if (_canGet) getRepListByType(true);
            break;
        case MailTab::Notices:
            if (_canGet) getNoticeListByType(true);
            break;
    }
}

// Moves the new rows up a little, or shows the first page from its top.
void mailLayer::nudgeList(std::size_t rows) {
    constexpr float kNudge = 20, kNudgeSeconds = 0.5F;
    if (rows > kPageRows) {
        list().scrollBy({0, kNudge}, kNudgeSeconds);
    } else {
        list().scrollToTop();
    }
}

void mailLayer::updateReceiveMsg(const std::optional<MailPage>& page) {
    if (_mailPages.empty()) return;
    const bool current = _mailPages.front() == _resets;
    // Popped before the check, so that the queue stays in step with the answers. A stale answer
    // leaves _isGet and the spinner alone, since they belong to the newer request.
    _mailPages.pop_front();
    if (!current) return;
    _isGet = false;
    showWaiting(false);
    if (!page) return;
    if (!page->info.empty()) {
        keepingPlace(list(), [&] { updateMails(page->info); });
        if (!bringBack(_resets)) nudgeList(_showData.size());
    }
    checkBtnAll();
    // Each folder pages by its own total.
    if (_type == MailTab::Inbox || _type == MailTab::Sent) _userMailCount = page->allMailNum;
}

// The collected folder comes in one page.
void mailLayer::updateSaveView(const std::optional<MailPage>& page) {
    if (_savedPages.empty()) return;
    const bool current = _savedPages.front() == _resets;
    _savedPages.pop_front();
    if (!current) return;
    showWaiting(false);
    if (!page) {
        _isGet = false;
        return;
    }
    _userMailCount = page->allMailNum;
    updateMails(page->info);
    checkBtnAll();
}

void mailLayer::getRepList(const std::optional<ReportPage>& page) {
    // The list of one kind of report gets the same answer, and asked for it itself.
    if (page && page->type != ReportKind::Notices && page->type != ReportKind::Reports) return;
    if (_reportPages.empty()) return;
    const Pending pending = _reportPages.front();
    _reportPages.pop_front();
    if (pending.reset != _resets) return;
    _isGet = false;
    showWaiting(false);
    if (!page) return;
    // Read before updateReps moves it on: 0 for a first page, which goes to its top or to the kept
    // row, and the last row's id, say 5312, for a later one, which gets the nudge.
    const Id cursor = page->type == ReportKind::Reports ? _repCount : _noticeCount;
    _canGet = page->info.size() >= kPageRows;
    if (!page->info.empty()) {
        keepingPlace(list(), [&] { updateReps(*page); });
        if (cursor > Id(kPageRows)) list().scrollBy({0, 20}, 0.5F);
    }
    checkBtnAll();
    if (cursor <= Id(kPageRows) && !bringBack(pending.reset)) list().scrollToTop();
}

std::size_t mailLayer::updateMails(const std::vector<ListedMail>& page) {
    if (!page.empty()) {
        // Stored before the keys are dropped from the rows' copies, so the cache is given the
        // texts as they came.
        mail_cache::storeListed(page);
        for (const ListedMail& mail : page) {
            MailRow& row = _showData.emplace_back(MailRow{mail});
            if (row.sender_uid == 0) {
                row.content = dropKeys(row.content);
                row.title = dropKeys(row.title);
            }
            _userRecvID = mail.id;
        }
    }
    showMails();
    return page.size();
}

void mailLayer::updateReps(const ReportPage& page) {
    const bool reports = page.type == ReportKind::Reports;
    auto& rows = reports ? _repData : _NoticeData;
    Id& cursor = reports ? _repCount : _noticeCount;
    for (const ReportRow& row : page.info) {
        rows.push_back({row});
        cursor = row.id;
    }
    if (reports) {
        onShowReps();
    } else {
        onShowNotices();
    }
}

void mailLayer::showWaiting(bool play, bool needUp) {
    const bool shown = play && needUp;
    show("waiting", shown);
    _spinner.spin(shown);
}

void mailLayer::hideEmpty() {
    for (const char* text : {"noMail", "noReport", "noNotice"}) show(text, false);
}

void mailLayer::reloadKeepingView(void (mailLayer::*reload)()) {
    // The view is measured before the reload empties the list, and _kept is written after it,
    // because the reload raises _resets and the kept place must carry the new number.
    std::optional<InView> seen = rowInView();
    (this->*reload)();
    _kept.reset();
    if (seen) _kept = InView{.id = seen->id, .below = seen->below, .reset = _resets};
}

bool mailLayer::bringBack(unsigned reset) {
    // Taken out at once, so a place is tried a single time. One kept under another reset is thrown
    // away.
    const std::optional<InView> kept = std::exchange(_kept, std::nullopt);
    if (!kept || kept->reset != reset) return false;
    RowTable& table = list();
    for (std::size_t row = 0; row < _listed.size() && int(row) < table.rowCount(); ++row) {
        if (idOfListed(row) != kept->id) continue;
        // The list's top lies that far below the content's.
        const float top = table.middleOf(int(row)) - kept->below;
        // With 2000 of content, a list 900 high, the row's middle at 700 and 50 kept below the top
        // edge, top is 650 and the offset is 650 + 900 - 2000 = -450.
        table.scrollTo({table.offset().x, top + table.size().height - table.innerSize().height});
        return true;
    }
    return false;
}

std::optional<mailLayer::InView> mailLayer::rowInView() const {
    const RowTable& table = list();
    // The reverse of the sum in bringBack: 2000 - 900 - 450 = 650. The first row whose middle is
    // at or under that edge is chosen, so one more than half hidden above it is passed over.
    const float top = table.innerSize().height - table.size().height + table.offset().y;
    for (std::size_t row = 0; row < _listed.size() && int(row) < table.rowCount(); ++row) {
        const float middle = table.middleOf(int(row));
        if (middle >= top) return InView{.id = idOfListed(row), .below = middle - top};
    }
    return std::nullopt;
}

Id mailLayer::idOfListed(std::size_t row) const {
    // _shown, not the open tab, says which rows _listed points into; an entry of 3 is the row at
    // 2.
    const std::size_t index = _listed[row] - 1;
    switch (_shown) {
        case Shown::Mails: return _showData[index].id;
        case Shown::Reports: return _repData[index].id;
        case Shown::Notices: return _NoticeData[index].id;
    }
    return 0;
}

RowTable& mailLayer::list() const {
    return child<RowTable>("list");
}

Widget* mailLayer::rowItem(std::size_t index) const {
    // The list knows places, not indices, so the index is looked up first. Null means there is no
    // widget to change, and callers then go on with the data alone.
    const auto at = std::ranges::find(_listed, index);
    return at == _listed.end() ? nullptr : list().findRow(int(at - _listed.begin()));
}

}  // namespace qelt
