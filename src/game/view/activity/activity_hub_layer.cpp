/*
 * Gathers timed activities from a table of activity rows, a map of level activities and two fixed
 * entries, and shows them as banner pages and a scrolling list. A single number, the tag, stands
 * for an entry throughout: the tag helpers tell its source, the period methods find its times, and
 * onPop picks its popup. Replies and pushes rebuild both tag lists, _pageKeys and _rows, and then
 * the widgets made from them. Between rebuilds a one-second beat counts the times and takes
 * finished activities out of the list. Indices from the widgets are positions in those two lists,
 * so the lists must be filled before the widgets are drawn.
 */
#include "game/view/activity/activity_hub_layer.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/page_view.h"
#include "engine/ui/widget.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "message/global_message.h"
#include "state/config/config.h"
#include "state/config/event_queries.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kDots = 7;
constexpr float kDotsY = 120;       // above the strip of the name and the time
// With 5, an entry ending at 1004 is refused at 1000, as 1004 < 1005, while one ending at 1005
// still opens.
constexpr Seconds kEndingSoon = 5;  // a tap this close to the end is refused
constexpr float kHoldBack = 1.5F;
constexpr Seconds kRemoveAfter = 2;
constexpr Id kFirstBannerLevel = 1, kLastBannerLevel = 2;
constexpr Id kFirstAllianceActivity = 101;
// Both ids are also at or above kFirstAllianceActivity, so onPop asks for an alliance before it
// reaches their screen.
constexpr Id kMonsterRushes[]{101, 121};
constexpr Id kOwnPictures[]{35, 126};
constexpr Long kAllServers = 2;
constexpr int kBannerPictureBase = 2000000;
constexpr int kFirstKindIcon = 2000001;

constexpr std::string_view kFestival = "感恩狂欢";
constexpr std::string_view kNotStarted = "活动尚未开始";
constexpr std::string_view kEndsIn = "距离活动结束";

// Level tags are the bare level ids, so an id must stay below kFirstRow to be told from a row tag.
bool isLevelTag(Long tag) {
    return tag > 0 && tag < hub::kFirstRow;
}

// Table rows count from 1, so kFirstRow itself names nothing. The two fixed entries are ruled out
// by name because subtracting kFirstRow from them would not give a row.
bool isRowTag(Long tag) {
    return tag > hub::kFirstRow && tag != hub::kRebate && tag != hub::kMonthCard;
}

// Texts by their id, or in the source language by their own column.
std::string configText(const std::string& source, Long id) {
    if (qz.lang == -1) return source;
    // An id of 0 means that the config has no text here, and gives an empty string without a
    // lookup.
    return id == 0 ? std::string() : langString(id);
}

struct RowPictures {
    std::string banner, icon;
};

// The banner and the icon are chosen together, though each caller uses just one of them. An image
// of 2000001 gives active_1.jpg and ico_huo_1.png; 2000002 gives active_2.jpg and ico_huo_2.png.
// The event window is settled by its type first, so its id and image play no part.
RowPictures picturesOf(Long type, Id id, Long iskua, int image) {
    if (type == kEventWindowType) return {"images/active/active_back.jpg", "images/active/active_icon.png"};
    RowPictures pictures;
    if (std::ranges::find(kOwnPictures, id) != std::end(kOwnPictures))
        pictures = {"images/active/active_back3.jpg", "images/active/active_icon33.png"};
    else
        pictures = {fmt::format("images/icon/battle/type/active_{}.jpg", image - kBannerPictureBase),
                    image == kFirstKindIcon ? "ico_huo_1.png" : "ico_huo_2.png"};
    // Comes last so that it also replaces the icon of the kinds with their own pictures; the
    // banner stays as chosen.
    if (iskua == kAllServers) pictures.icon = "images/active/active_icon.png";
    return pictures;
}

// Any id but the first gets the second picture, which is enough because bannerTags lets in only
// levels 1 and 2.
std::string levelBanner(Id id) {
    return id == kFirstBannerLevel ? "images/icon/task/gold/1900004.jpg" : "images/icon/task/gold/HQup.jpg";
}

std::string levelIcon(Id id) {
    return id == kFirstBannerLevel ? "huodongico_02.png" : "huodongico_01.png";
}

// The month card and the rebate have no name line, and an entry counted down to zero no time line.
void hideEmptyLines(Widget& item) {
    // Reads the texts as they stand, so it must run after the item's lines and its time have been
    // written.
    for (const char* line : {"heading", "name", "time"}) item.show(line, !item.child<Label>(line).text().empty());
}

std::string notStarted() {
    return labelValue(langString(kNotStarted), "", Colon::Spaced);
}

std::string endsIn() {
    return labelValue(langString(kEndsIn), "", Colon::Spaced);
}

}  // namespace

// Gives the x of a dot, counted from 1, on the screen and not within the banner. Four pages start
// at 376 - 60 = 316 and run to 406; three start at 394 - 60 = 334 and run to 394. The halving is
// in whole numbers, so odd counts need their own base.
float pageDotX(int dot, int pages) {
    constexpr float kApart = 30;
    const float first = pages % 2 == 0 ? 376 - kApart * float(pages / 2) : 394 - kApart * float(pages / 2 + 1);
    return first + kApart * float(dot - 1);
}

// The type is tested before the id, so an event window opens the festival screen even if its id is
// among the monster rushes.
RowScreen rowScreenOf(Long type, Id id) {
    if (type == kEventWindowType) return RowScreen::Festival;
    if (std::ranges::find(kMonsterRushes, id) != std::end(kMonsterRushes)) return RowScreen::MonsterRush;
    return RowScreen::Ranked;
}

void ActivityshouLayer::onCreate() {
    setPanelName("Activityshou");
    _banner.attach(child<PageView>("banner/pages"), child<Widget>("banner/left"), child<Widget>("banner/right"),
                   [this](int page) { showItemByIndex(page); });
    child<Widget>("page").onTap([this](Widget& page) {
        const auto shown = std::size_t(child<PageView>("banner/pages").currentPage());
        // The banner can be without pages while its widget still takes a tap; the check keeps such
        // a tap from reading past the keys.
        if (shown < _pageKeys.size()) onPop(page, _pageKeys[shown]);
    });
    // The list holds no entries of its own: it asks _rows for the count and for each item, so a
    // change to _rows shows only after a refresh.
    child<RowTable>("list").setRows({.count = [this] { return int(_rows.size()); },
                                     .fill = [this](Widget& item, int index) { writeItem(item, index); },
                                     .fitted = true});
}

void ActivityshouLayer::onShowActivityshou() {
    _init = true;
    setPicture("banner/back", "images/ui/huodong_back.jpg");
    initDate();
}

void ActivityshouLayer::initDate() {
    _Cfg_Activity.clear();
    for (const LevelEventRow& row : levelEvents(qz.dbmanager)) {
        _Cfg_Activity[row.id] = {configText(row.name, row.nameId), configText(row.help4, row.help4Id)};
    }
    // Level activities of an earlier showing are dropped here, so none is listed until
    // onGetTaskList brings new ones.
    _info.clear();
}

bool ActivityshouLayer::onBefore() {
    _banner.restart();
    _leaveAt.clear();
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_GetActScrambleUserInfo, [this](const LevelActivities& r) { onGetTaskList(r); }));
    whileOpen(net.registerEvent(Qmb_GetActivityLists, [this](const Code& code) { onGetTaskListEx(code); }));
    // The push has no code of its own and passes a default one, to share the path of the list
    // reply. Pages and list are then rebuilt from dd.ActiveInfo as it stands.
    whileOpen(net.registerEvent(Qmb_notify_SNActivity, [this] { onGetTaskListEx(Code{}); }));
    child<Countdown>("banner/time")
        .countPeriodWhileOpen(
            *this, [this] { return bannerPeriod(child<PageView>("banner/pages").currentPage()); }, notStarted(),
            endsIn());
    eachSecond([this] { update(); });
    // A first guess from the player's own data, until a reply comes; initPageView then shows the
    // banner whatever was decided here.
    const bool running = dd.myinfo["ActiveID"] > 0 && dd.myinfo["ActiveEnd"] > getServerTime();
    show("banner", running);
    show("empty", !running);
    return true;
}

void ActivityshouLayer::onStart() {
    // The two replies may come in either order, since each handler rebuilds everything from both
    // sources as they are at that moment.
    qz.net->rpc(levelActivitiesRequest(), Mask::Clear);
    qz.net->rpc(activityListsRequest(), Mask::Clear);
}

void ActivityshouLayer::onEnd() {
    child<PageView>("banner/pages").removeAllChildren();
    _pageKeys.clear();
    // The rows are emptied before the list drops its items, so its count is already 0 by then.
    _rows.clear();
    _leaveAt.clear();
    child<RowTable>("list").dropRows();
}

void ActivityshouLayer::freePictures() {
    setPicture("banner/back", kNoPicture);
}

void ActivityshouLayer::onGetTaskList(const LevelActivities& result) {
    if (refuse(result.code)) return;
    // Replaces the whole map, so a level missing from the new reply loses its page and its item.
    _info = result.byId;
    initPageView();
    showList();
}

void ActivityshouLayer::onGetTaskListEx(Code code) {
    if (refuse(code)) return;
    initPageView();
    showList();
}

// Rows whose kind has no config row are left out, as nothing could be shown for them.
bool ActivityshouLayer::isShownRow(int row) const {
    if (row < 1 || row > dd.ActiveInfo.rowCount()) return false;
    return dd.ActiveInfo.getLong(row, "type") == kEventWindowType ||
           dd.Cfg_Activity_type.find(dd.ActiveInfo.getLong(row, "id")) != nullptr;
}

bool ActivityshouLayer::rebateOpen() const {
    if (dd.GoldActivity.rowCount() == 0) return false;
    const Seconds now = getServerTime();
    // Both ends are exclusive: at the very second of the start or of the end the rebate is closed.
    return dd.GoldActivity["startTime"] < now && now < dd.GoldActivity["activityEnd"];
}

std::vector<Long> ActivityshouLayer::bannerTags() const {
    std::vector<Long> tags;
    for (int row = 1; row <= dd.ActiveInfo.rowCount(); ++row) {
        // The tag keeps the table's own row number, not the place among the shown rows: if row 2
        // is left out, row 3 is still kFirstRow + 3, and subtracting kFirstRow finds it again.
        if (isShownRow(row)) tags.push_back(hub::kFirstRow + row);
    }
    for (Id id = kFirstBannerLevel; id <= kLastBannerLevel; ++id) {
        // A level needs both its times from the server and its texts from the config; with one
        // missing it is left out.
        if (_info.contains(id) && _Cfg_Activity.contains(id)) tags.push_back(id);
    }
    return tags;
}

// Unlike the banner, the list starts with the month card, which is there even when nothing else
// runs, and takes any configured level, not just the first two.
std::vector<Long> ActivityshouLayer::listTags() const {
    std::vector<Long> tags{hub::kMonthCard};
    if (rebateOpen()) tags.push_back(hub::kRebate);
    for (int row = 1; row <= dd.ActiveInfo.rowCount(); ++row) {
        if (isShownRow(row)) tags.push_back(hub::kFirstRow + row);
    }
    for (const auto& [id, progress] : _info) {
        if (id > 0 && id < hub::kFirstRow && _Cfg_Activity.contains(id)) tags.push_back(id);
    }
    return tags;
}

// A page carries the tag of the entry at its place; when the entries changed, the pages are made again in order.
void ActivityshouLayer::initPageView() {
    show("banner");
    show("empty", false);
    auto& pages = child<PageView>("banner/pages");
    // Set before the pages are made and turned, because the page callback reaches showItemByIndex,
    // which reads these keys.
    _pageKeys = bannerTags();
    _banner.showPages(child<Widget>("page"), _pageKeys);
    for (int index = 0; index < pages.pageCount(); ++index) {
        Widget& page = pages.page(index);
        const Long tag = _pageKeys[std::size_t(index)];
        if (isLevelTag(tag)) {
            page.setPicture("picture", levelBanner(tag));
        } else {
            const int row = int(tag - hub::kFirstRow);
            const Id id = dd.ActiveInfo.getLong(row, "id");
            const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(int(id));
            // A missing kind is possible only for an event window, as isShownRow drops other rows
            // without one, and picturesOf doesn't use the image for that type.
            page.setPicture("picture", picturesOf(dd.ActiveInfo.getLong(row, "type"), id,
                                                  dd.ActiveInfo.getLong(row, "iskua"), kind ? kind->image : 0)
                                           .banner);
        }
    }
    autoCheck(pages.pageCount());
    pages.turnTo(0, 0);
    // Called directly so that the name, arrows and dots match the new keys even if the banner was
    // on page 0 already. With no keys it clears them.
    showItemByIndex(0);
}

void ActivityshouLayer::autoCheck(int pages) {
    Widget& banner = child<Widget>("banner");
    const float left = (kDesignWidth - banner.size().width) / 2;  // the banner stands in the middle of the screen
    for (int n = 1; n <= kDots; ++n) {
        auto& dot = banner.child<Widget>(fmt::format("Check{}", n));
        dot.setVisible(n <= pages);
        // pageDotX gives screen positions, so the banner's left edge is taken off to place the dot
        // within it. Dots past the page count are placed too, but stay hidden.
        dot.setPosition(pageDotX(n, pages) - left, kDotsY);
    }
}

// The start and end of the entry that a level's id or an activity row's tag names, while there is one.
std::optional<Period> ActivityshouLayer::periodOf(Long tag) const {
    if (isLevelTag(tag)) {
        const auto found = _info.find(tag);
        if (found == _info.end()) return std::nullopt;
        return Period{.start = found->second.startTime, .end = found->second.endTime};
    }
    const int row = int(tag - hub::kFirstRow);
    // A tag can be older than the table, which may have shrunk since the last rebuild, so the row
    // is checked at each use.
    if (row < 1 || row > dd.ActiveInfo.rowCount()) return std::nullopt;
    return Period{.start = dd.ActiveInfo.getLong(row, "startTime"), .end = dd.ActiveInfo.getLong(row, "endTime")};
}

std::optional<Period> ActivityshouLayer::bannerPeriod(int index) const {
    if (index < 0 || std::size_t(index) >= _pageKeys.size()) return std::nullopt;
    return periodOf(_pageKeys[std::size_t(index)]);
}

// What an item's time counts to each second: a level activity's period whatever it is, the rebate's end while it is
// open, and an activity's period until it is over; the month card has none.
std::optional<Period> ActivityshouLayer::itemPeriod(Long tag) const {
    if (tag == hub::kMonthCard) return std::nullopt;
    if (tag == hub::kRebate) {
        if (!rebateOpen()) return std::nullopt;
        return Period{.start = dd.GoldActivity["startTime"], .end = dd.GoldActivity["activityEnd"]};
    }
    const std::optional<Period> period = periodOf(tag);
    if (!period || isLevelTag(tag)) return period;
    const Seconds now = getServerTime();
    // Only a period with both its start and end behind it gives nothing. This is the same test by
    // which update() marks a row to leave.
    if (period->start > now || period->end > now) return period;
    return std::nullopt;
}

void ActivityshouLayer::refreshBannerTime(int index) {
    // Without a period the line keeps its old text; showItemByIndex clears it itself for an index
    // out of range.
    if (const auto period = bannerPeriod(index)) child<Countdown>("banner/time").showPeriod(*period);
}

void ActivityshouLayer::showItemByIndex(int index) {
    for (int n = 1; n <= kDots; ++n) child<CheckBox>(fmt::format("banner/Check{}", n)).setChecked(false);
    const int count = int(_pageKeys.size());
    if (index < 0 || index >= count) {
        show("banner/left", false);
        show("banner/right", false);
        setText("banner/name", "");
        setText("banner/time", "");
        return;
    }
    // There are seven dots, so an eighth page, index 7, lights none.
    if (index < kDots) child<CheckBox>(fmt::format("banner/Check{}", index + 1)).setChecked(true);
    show("banner/left", index > 0);
    show("banner/right", index < count - 1);
    const Long tag = _pageKeys[std::size_t(index)];
    refreshBannerTime(index);
    if (isLevelTag(tag)) {
        if (const auto found = _Cfg_Activity.find(tag); found != _Cfg_Activity.end())
            setText("banner/name", found->second.name);
        return;
    }
    const int row = int(tag - hub::kFirstRow);
    if (row < 1 || row > dd.ActiveInfo.rowCount()) return;
    if (dd.ActiveInfo.getLong(row, "type") == kEventWindowType) return setText("banner/name", langString(kFestival));
    const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(dd.ActiveInfo.getLong(row, "id"));
    setText("banner/name", kind ? langString(kind->name) : std::string());
}

// The entries in their order; one whose leave has come stays gone until the next refresh.
void ActivityshouLayer::showList() {
    _rows = listTags();
    // Tags no longer listed lose their leave time. One still listed keeps it, so a refresh in the
    // middle of the wait doesn't lengthen it.
    std::erase_if(_leaveAt,
                  [&](const auto& leaving) { return std::ranges::find(_rows, leaving.first) == _rows.end(); });
    child<RowTable>("list").refresh();
}

void ActivityshouLayer::writeItem(Widget& item, int index) {
    const Long tag = _rows[std::size_t(index)];
    // The tag is captured by value, so a tap opens the entry the item was filled with, even if
    // _rows has shifted since.
    const auto pop = [this, tag](Widget& control) { onPop(control, tag); };
    item.onTap(pop);
    item.child<Widget>("go").onTap(pop);
    // No entry writes all three lines, so they are blanked first; a line left blank is then hidden
    // by hideEmptyLines. The info line needs no blanking, as each branch sets it.
    item.setText("heading", "");
    item.setText("name", "");
    item.setText("time", "");
    auto& time = item.child<Countdown>("time");
    time.countPeriodWhileOpen(
        *this, [this, tag] { return itemPeriod(tag); }, notStarted(), endsIn());
    // Its line shows whenever the count has a time to show, from the first.
    if (const auto period = itemPeriod(tag)) time.showPeriod(*period);
    if (tag == hub::kMonthCard) {
        item.setPicture("icon", "mouthcard.png");
        item.setText("heading", langString("月卡"));
        item.setText("info", langString("购买月卡每日可领取金币"));
        return hideEmptyLines(item);
    }
    if (tag == hub::kRebate) {
        item.setPicture("icon", "images/active/active_icon34.png");
        item.setText("heading", langString("消耗返利活动"));
        item.setText("info", langString("每消耗1枚金币，可得到一点金币"));
        return hideEmptyLines(item);
    }
    if (isLevelTag(tag)) {
        // The lookup adds no empty entry, because listTags admits only levels that have a config.
        const LevelConfig& config = _Cfg_Activity[tag];
        item.setPicture("icon", levelIcon(tag));
        item.setText("name", config.name);
        item.setText("info", config.info);
        return hideEmptyLines(item);
    }
    const int row = int(tag - hub::kFirstRow);
    const Long type = dd.ActiveInfo.getLong(row, "type");
    const Id id = dd.ActiveInfo.getLong(row, "id");
    if (type == kEventWindowType) {
        item.setPicture("icon", "images/active/active_icon.png");
        item.setText("name", langString(kFestival));
        item.setText("info", langString("感恩狂欢已开启！"));
    } else {
        // Dereferenced without a test: isShownRow let this row into the list only because its kind
        // was found.
        const ActivityTypeRow& kind = *dd.Cfg_Activity_type.find(int(id));
        item.setPicture("icon", picturesOf(type, id, dd.ActiveInfo.getLong(row, "iskua"), kind.image).icon);
        item.setText("name", langString(kind.name));
        item.setText("info", langString(kind.info));
    }
    hideEmptyLines(item);
}

// After the banner's time on the beat, before the items' times: an activity that is over leaves the list two seconds
// after the beat that finds it over.
void ActivityshouLayer::update() {
    const Seconds now = getServerTime();
    // Leaving comes before marking. A row found over at 100 is given 102; at 101 it stays, and at
    // 102 it goes. The leave time is erased with it, so if a rebuild lists the row again it gets a
    // new wait of two seconds.
    const auto left = std::erase_if(_rows, [&](Long tag) {
        const auto leaving = _leaveAt.find(tag);
        if (leaving == _leaveAt.end() || leaving->second > now) return false;
        _leaveAt.erase(leaving);
        return true;
    });
    for (const Long tag : _rows) {
        // Level activities, the month card and the rebate are never marked, so they stay until a
        // rebuild. A row already marked is skipped, or its wait would start again each second.
        if (!isRowTag(tag) || _leaveAt.contains(tag)) continue;
        const int row = int(tag - hub::kFirstRow);
        if (row > dd.ActiveInfo.rowCount()) continue;
        const Seconds start = dd.ActiveInfo.getLong(row, "startTime"), end = dd.ActiveInfo.getLong(row, "endTime");
        if (start <= now && end <= now) _leaveAt.emplace(tag, now + kRemoveAfter);
    }
    if (left > 0) child<RowTable>("list").refresh();
    _banner.tick();
}

// Keeps a second quick tap on the same control from opening the popup twice. Refused taps return
// before this, so the control stays live after a tip.
void ActivityshouLayer::holdBack(Widget& control) {
    control.setTouchable(false);
    performWithDelay(
        control, [](Node& held) { static_cast<Widget&>(held).setTouchable(true); }, kHoldBack);
}

void ActivityshouLayer::onPop(Widget& control, Long tag) {
    const Seconds now = getServerTime();
    // The fixed entries are handled first, as they have no period to check and no row to look up.
    if (tag == hub::kMonthCard) return void(pop.onShowPopDialog(screen::card));
    if (tag == hub::kRebate) return void(pop.onShowPopDialog(screen::ActivityneiExx));
    if (isLevelTag(tag)) {
        const auto found = _info.find(tag);
        if (found == _info.end()) return;
        if (found->second.startTime > now) return tip(kNotStarted);
        if (found->second.endTime < now + kEndingSoon) return tip("活动已经结束");
        holdBack(control);
        pop.onShowPopDialog(screen::Activitynei, {.id = tag, .levels = _info});
        return;
    }
    const int row = int(tag - hub::kFirstRow);
    if (!isRowTag(tag) || row > dd.ActiveInfo.rowCount()) return;
    const auto activity = dd.ActiveInfo.row(row);
    if (activity["startTime"] > now) return tip(kNotStarted);
    if (activity["endTime"] < now + kEndingSoon) return tip("活动已经结束");
    // Alliance activities are those with ids from 101 up; a player whose unionid is 0 or less is
    // stopped here, after the time checks, so a finished one is reported as finished.
    if (dd.myUnion["unionid"] <= 0 && activity["id"] >= kFirstAllianceActivity)
        return tip("这是一个联盟活动，请先加入一个联盟。");
    holdBack(control);
    // The id picks the screen, while realId is what the popup is given to name the activity. The
    // festival screen takes only the end time.
    switch (rowScreenOf(activity["type"], activity["id"])) {
        case RowScreen::Festival: pop.onShowPopDialog(screen::ActiveInfo, activity["endTime"]); break;
        case RowScreen::MonsterRush:
            pop.onShowPopDialog(screen::ActiveUse, {.id = activity["realId"], .iskua = activity["iskua"]});
            break;
        case RowScreen::Ranked:
            pop.onShowPopDialog(screen::ActivityneiEx, {.id = activity["realId"], .iskua = activity["iskua"]});
            break;
    }
}

}  // namespace qelt
