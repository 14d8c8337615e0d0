// The mailbox: reports, the inbox, the sent box and the notices, each a list that pages in from the server. The
// readers that open over it work on its rows, which live only while it is open.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/gfx/pictures.h"
#include "framework/screen.h"
#include "framework/screens/social.h"
#include "game/kit/spinner.h"
#include "message/mail_message.h"
#include "message/report_message.h"

namespace qelt {

class RowTable;

class mailLayer : public Screen, public MailView {
public:
    enum class Folder { Personal = 1, Alliance = 2, Collected = 3 };
    enum class RepType { All = 1, Collected = 2 };

    struct MailRow : ListedMail {
        bool selected = false;
        bool seen = false;  // opened or marked read here, whatever the server's flags still say
    };
    struct NoticeRow : ReportRow {
        bool selected2 = false;
        bool seen = false;
    };

    bool onShowMail(MailTab tab);
    void selectTab(MailTab tab) override;
    void dropReportKind(int kind) override;
    bool onReturn() override;

    // For the readers. Rows count from 1, and that is the tag of their row in the list.
    bool hasRows() const { return _tables; }
    std::vector<MailRow>& mails() { return _showData; }
    std::vector<NoticeRow>& notices() { return _NoticeData; }
    MailTab tab() const { return _type; }
    void setMailRead(std::size_t index);
    void collectMail(Id mail);
    void updateReporBonus(const ReportBonus& result);

private:
    struct Pending {
        unsigned reset;  // of the lists, when it was asked
        Long list;       // of a report page: 1 notices, 2 reports
    };
    // A row that the player sees, and how far below the list's top its middle stands.
    struct InView {
        Id id = 0;
        float below = 0;
        unsigned reset = 0;  // the reload that is to bring it back there
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    // The frame: tabs, folders and paging.
    void onInit(MailTab tab);
    void initData();
    void addUiEvent();
    void selectType(MailTab tab);
    void selectSpecialType(Folder folder);
    void selecRepType(RepType type);
    void placeBars();
    void showFirstFolder(MailTab tab);
    void fitList();
    void resetLists();
    void showSendMails();
    void showReps();
    void showNotice();
    void getMailListByType(bool needUp);
    void getRepListByType(bool needUp);
    void getNoticeListByType(bool needUp);
    void askReports(Long list, Id cursor, bool needUp);
    void scrollViewEvent();
    void updateReceiveMsg(const std::optional<MailPage>& page);
    void updateSaveView(const std::optional<MailPage>& page);
    void getRepList(const std::optional<ReportPage>& page);
    std::size_t updateMails(const std::vector<ListedMail>& page);
    void updateReps(const ReportPage& page);
    void showWaiting(bool play, bool needUp = false);
    void nudgeList(std::size_t rows);
    // A reload for what has newly come keeps the rows in view where they stand, so that none slides away under the
    // player's finger: the new rows come above them, out of view.
    void reloadKeepingView(void (mailLayer::*reload)());
    // After the first page of that reload: false when the row is not among the rows now listed.
    bool bringBack(unsigned reset);
    std::optional<InView> rowInView() const;
    Id idOfListed(std::size_t row) const;
    void hideEmpty();

    // The rows. The list shows one of the three kinds of rows, each filled from its own table.
    enum class Shown { Mails, Reports, Notices };
    void showMails();
    void onShowReps();
    void onShowNotices();
    void listRows(Shown shown);
    std::string modelOf(std::size_t index) const;
    void fillRow(Widget& row, std::size_t index);
    void fillMail(Widget& row, std::size_t index);
    void fillFightRow(Widget& row, std::size_t index);
    void fillAggregateRow(Widget& row, std::size_t index);
    void fillGatherRow(Widget& row, std::size_t index);
    void fillNotice(Widget& row, std::size_t index);
    void markSeen(std::size_t index);
    // The row of `index` in its table, while it is in view.
    Widget* rowItem(std::size_t index) const;

    // Selection and batch actions.
    void checkEvent(std::size_t index, bool ticked);
    void checkRepEvent(std::size_t index, bool ticked);
    void collectEvent(std::size_t index, bool ticked);
    void collectRepEvent(std::size_t index, bool ticked);
    void BtnALLEvent(bool ticked);
    void BtnDeleteEvent();
    void BtnReadEvent();
    void onMailWrite();
    void clearSelect();
    void clearRepSelect();
    void updateBtns();
    void checkBtnAll();
    void setRpRead(std::size_t index);
    std::vector<NoticeRow>* shownReports();

    // Opening a row.
    void openReceiveEvent(std::size_t index);
    void openShare(std::size_t index);
    void openFightRepEvent(std::size_t index);
    void openScoutRepEvent(std::size_t index);
    void openNoticeEvent(std::size_t index);
    void openKindEvent(ReportKind kind);

    // Answers and the tick.
    void updateMailAction(const std::optional<MailActionResult>& result);
    void updateMailColloct(const std::optional<MailCollectResult>& result);
    void updateRepAction(const std::optional<ReportActionResult>& result);
    void updatereceive(Code code);
    void update();
    void lowerUnread(const MailRow& mail);

    RowTable& list() const;

    MailTab _type = MailTab::Inbox;
    Folder _specialType = Folder::Personal;
    RepType _repType = RepType::All;
    bool _tables = false;
    std::vector<MailRow> _showData;
    std::vector<NoticeRow> _repData;
    std::vector<NoticeRow> _NoticeData;
    Count _userMailCount = -1;  // as the last page of the folder stated; -1 until one has
    Id _userRecvID = -1;
    Id _repCount = 0;     // the cursor of the reports: the last id appended
    Id _noticeCount = 0;  // and of the notices
    bool _isGet = false;
    bool _canGet = true;
    Shown _shown = Shown::Mails;
    std::vector<std::size_t> _listed;  // of each row of the list, its index in the table it shows
    std::array<Count, 3> _tips{};      // the unread mails, reports and notices that the tick last saw
    std::map<Long, std::string> _enemy;
    std::map<Long, std::string> _Cfg_Activity;
    Spinner _spinner;

    // Each reset of the lists leaves the answers to what was asked before it out.
    unsigned _resets = 0;
    std::deque<unsigned> _mailPages, _savedPages;
    std::deque<Pending> _reportPages;
    std::optional<InView> _kept;
};

}  // namespace qelt
