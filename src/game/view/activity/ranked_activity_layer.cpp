/*
 * Shows a ranked activity: its current standing on page 1, in up to three views, and past medal
 * rankings on page 2, with a popup for the running medal ranking. Some activities have a short tab
 * bar instead, which offers views 1 and 3 only. _type holds the page and _SpecialType the view;
 * tab handlers check a choice, store it and redraw. onShowActivityneiEx resets the state, onBefore
 * registers the reply handlers and picks the first tab, and onStart then sends the request. Until
 * its reply fills _info, tab choices are turned back.
 */
#include "game/view/activity/ranked_activity_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "state/config/config.h"
#include "state/config/event_queries.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/activities.h"

namespace qelt {
namespace {

constexpr Code kMedalsNotStarted{107};
constexpr Long kMedalTable = 999;
constexpr std::string_view kNotOpen = "该功能尚未开放，敬请期待！";
constexpr std::string_view kUnranked = "尚未进入排名";

// Places start at 1; zero or less means not ranked.
std::string placeText(Long place) {
    return place > 0 ? std::to_string(place) : langString(kUnranked);
}

}  // namespace

void ActivityneiExLayer::onCreate() {
    setPanelName("ActivityneiEx");
    // The tabs count from 0, pages and views from 1. The short bar has no view 2, so its tabs 0
    // and 1 stand for views 1 and 3.
    child<Tabs>("pageTabs").onSelect([this](int tab) { onSelectType(tab + 1); });
    child<Tabs>("viewBar/viewTabs").onSelect([this](int tab) { onSelectTypeEx(tab + 1); });
    child<Tabs>("shortBar/shortTabs").onSelect([this](int tab) { onSelectTypeExEx(tab == 0 ? 1 : 3); });
    _rankPop.attach(child<Widget>("rankPop"), {.rise = InnerPanel::Rise::Effect});
    onTap("rankBar/view", [this] { openPop(); });
    auto& list = child<RowTable>("list");
    list.onBounceBottom([this] { scrollViewEvent(); });
    list.setRows({.count = [this] { return int(_rows.size()); },
                  .fill = [this](Widget& row, int index) { fillRow(row, _rows[std::size_t(index)]); },
                  .model = [this](int index) { return modelOf(_rows[std::size_t(index)].block); },
                  .fitted = true});
    auto& ranking = child<RowTable>("rankPop/rankList");
    ranking.onBounceBottom([this] { scrollViewEventEx(); });
    ranking.setRows({.count = [this] { return int(_rankPlaces.size()); },
                     .fill =
                         [this](Widget& row, int index) {
                             const Long place = _rankPlaces[std::size_t(index)];
                             // at() needs the place to be in _TotalList. showActiveList takes the
                             // places from that map's keys, and initDate clears both together.
                             writeRank(row, place, _TotalList.at(place));
                         }});
}

void ActivityneiExLayer::onShowActivityneiEx(const ActivityArgs& args) {
    _id = args.id;
    _iskua = args.iskua;
    setLabels();
    initDate();
    _rankPop.hide();
}

// The activity's id, looked up at each use: the last row of the list with this run.
Id ActivityneiExLayer::activityId() const {
    Id id = 0;
    if (!dd.ActiveInfo) return id;
    for (const auto row : dd.ActiveInfo) {
        if (row["realId"] == _id) id = row["id"];
    }
    // Stays 0 when there is no list or no row matches.
    return id;
}

void ActivityneiExLayer::setLabels() {
    // _iskua of 0 means the activity is the server's own, which changes what page 2 and views 2
    // and 3 are called. The short bar takes the place of both the page tabs and the view bar.
    const bool own = _iskua == 0;
    child<Tabs>("pageTabs").child<Widget>("page2").setText(langString(own ? "王座" : "备战"));
    child<Tabs>("viewBar/viewTabs").child<Widget>("view2").setText(langString(own ? "阶段排名" : "本服排名"));
    child<Tabs>("viewBar/viewTabs").child<Widget>("view3").setText(langString(own ? "最强领主" : "跨服排名"));
    const bool shortBar = hasShortTabBar(activityId());
    show("shortBar", shortBar);
    show("pageTabs", !shortBar);
    show("viewBar", !shortBar);
}

void ActivityneiExLayer::initDate() {
    // Everything learned about the activity shown before is dropped, or its ranking pages would
    // mix with those of the new one.
    _info.reset();
    _type = 1;
    _SpecialType = 1;
    // Empty means that no page has come yet, which getActiveList treats like a ranking with more
    // to fetch.
    _TotalMAx.reset();
    _TotalList.clear();
    _rankPlaces.clear();
    // Refreshed once the places are gone, so the table does not ask for holders that were just
    // cleared.
    child<RowTable>("rankPop/rankList").refresh();
    _TotalHistoryMAx = 0;
    _TotalHistoryList.clear();
    _TotalHistoryTime.clear();

    _Cfg_Activity_target.clear();
    for (const EventTargetRow& row : eventTargets(qz.dbmanager)) {
        _Cfg_Activity_target[row.id] = {row.type, row.grade_lower, row.grade_up, row.target, row.reward};
    }
    _Cfg_Activity_ranking.clear();
    for (const RankingBandRow& row : rankingBands(qz.dbmanager)) {
        // These bands have one prize, which goes into column 0; the server bands below bring a set
        // of columns, from which giftText picks by kuaRewardId.
        _Cfg_Activity_ranking[row.id] = {row.ranking_lower, row.ranking_up, {row.reward}};
    }
    _Cfg_Server_Activity_ranking.clear();
    for (const ServerRankingBandRow& row : serverRankingBands(qz.dbmanager)) {
        _Cfg_Server_Activity_ranking[row.id] = {row.ranking_lower, row.ranking_up, row.reward};
    }
}

bool ActivityneiExLayer::onBefore() {
    whileOpen(
        qz.net->registerEvent(Qmb_GetCommonActivity, [this](const RankedActivity& r) { onGetCommonActivity(r); }));
    whileOpen(qz.net->registerEvent(Qmb_GetActivityTotalHistory,
                                    [this](const PastMedalRanking& r) { GetActivityTotalHistory(r); }));
    whileOpen(qz.net->registerEvent(Qmb_GetActivityTotalLists, [this](const MedalRanking& r) { onGetActiveList(r); }));
    if (const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(int(activityId())))
        setText("title", langString(kind->name));
    eachSecond();
    // The first view is selected before any data is here; onGetCommonActivity draws again when the
    // reply comes.
    if (hasShortTabBar(activityId())) {
        selectTypeExEx(true, 1);
    } else {
        selectType(true, 1);
    }
    return true;
}

void ActivityneiExLayer::onStart() {
    getCommonActivity();
}

void ActivityneiExLayer::onEnd() {
    _rows.clear();
    child<RowTable>("list").dropRows();
    _rankPlaces.clear();
    child<RowTable>("rankPop/rankList").dropRows();
}

bool ActivityneiExLayer::onReturn() {
    return _rankPop.closeOnBack();
}

// Page 2 is the medal ranking's past; it is only this server's, and some activities give no medals.
bool ActivityneiExLayer::refused(int page, int view) const {
    const Id id = activityId();
    if (page == 2) return _iskua != 0 || isMedalFreeActivity(id);
    if (view == 3) return _iskua == 0 && isMedalFreeActivity(id);
    if (view == 2) return _iskua == 2 && isMedalFreeActivity(id);
    return false;
}

void ActivityneiExLayer::onSelectType(int tab) {
    auto& tabs = child<Tabs>("pageTabs");
    // View 0 matches none of the view rules, so only the page is judged. A refused tap puts the
    // tabs back to the stored page, with a tip only once _info is there; before that it is simply
    // too early.
    if (!_info || refused(tab, 0)) {
        tabs.select(_type - 1);
        if (_info) tip(kNotOpen);
        return;
    }
    _type = tab;
    selectType(true, std::nullopt);
}

void ActivityneiExLayer::onSelectTypeEx(int tab) {
    auto& tabs = child<Tabs>("viewBar/viewTabs");
    // The views belong to page 1, hence the fixed 1. _SpecialType changes only after the check, so
    // it still names the view to go back to.
    if (!_info || refused(1, tab)) {
        tabs.select(_SpecialType - 1);
        if (_info) tip(kNotOpen);
        return;
    }
    _SpecialType = tab;
    selectTypeEx(true, std::nullopt);
}

void ActivityneiExLayer::onSelectTypeExEx(int tab) {
    if (!_info) {
        child<Tabs>("shortBar/shortTabs").select(_SpecialType == 3 ? 1 : 0);
        return;
    }
    _SpecialType = tab;
    selectTypeExEx(true, std::nullopt);
}

void ActivityneiExLayer::showRankBar(bool shown) {
    show("rankBar", shown);
}

// Without a tab the stored view is kept and only shown again. The rank bar, which opens the medal
// popup, belongs to view 3 of the server's own activity.
void ActivityneiExLayer::selectTypeEx(bool refresh, std::optional<int> tab) {
    if (tab) _SpecialType = *tab;
    child<Tabs>("viewBar/viewTabs").select(_SpecialType - 1);
    showRankBar(_SpecialType == 3 && _iskua == 0);
    if (refresh) showList();
}

void ActivityneiExLayer::selectTypeExEx(bool refresh, std::optional<int> tab) {
    if (tab) _SpecialType = *tab;
    child<Tabs>("shortBar/shortTabs").select(_SpecialType == 3 ? 1 : 0);
    showRankBar(_SpecialType == 3 && _iskua == 0);
    if (refresh) showList();
}

void ActivityneiExLayer::selectType(bool refresh, std::optional<int> tab) {
    if (tab) _type = *tab;
    child<Tabs>("pageTabs").select(_type - 1);
    // Without a refresh only the tab is marked, and neither rows nor bars change.
    if (!refresh) return;
    autoCreat();
    if (_type == 1) {
        show("viewBar", true);
        // Page 1 begins at view 1 whatever view was left, and is drawn at once. Page 2 has its
        // rows drawn when the reply to its request arrives.
        _SpecialType = 1;
        selectTypeEx(true, 1);
    } else {
        getActiveHistoryList();
        showRankBar(false);
        show("viewBar", false);
    }
}

// A new page starts empty, until its view or its first week is drawn.
void ActivityneiExLayer::autoCreat() {
    // The rows go before the refresh, because the table's count is read from them.
    _rows.clear();
    child<RowTable>("list").refresh();
}

void ActivityneiExLayer::getCommonActivity() {
    qz.net->rpc(rankedActivityRequest(_id), Mask::Clear);
}

void ActivityneiExLayer::setRankCount(const std::string& text) {
    // The third figure exists in both bars, so it is written to the one on show.
    setText(hasShortTabBar(activityId()) ? "shortBar/count3" : "viewBar/count3", text);
}

void ActivityneiExLayer::onGetCommonActivity(const RankedActivity& result) {
    // A refused reply leaves _info as it was; on a first opening the tabs then stay turned back.
    if (refuse(result.code)) return;
    _info = result;
    if (hasShortTabBar(activityId())) {
        setText("shortBar/count1", getFormatMoney(result.activePoint.value));
    } else {
        setText("viewBar/count1", getFormatMoney(result.activePoint.value));
        setText("viewBar/count2", placeText(result.activeRank));
    }
    // For the server's own activity the third figure is the medal place, which this reply does not
    // fill in; it stays blank until onGetActiveList writes it.
    setRankCount(_iskua != 0 ? placeText(result.kuaRank) : std::string());
    showList();
}

void ActivityneiExLayer::openPop() {
    if (!_info) return;
    // Before the medal ranking starts the tap ends in the message for kMedalsNotStarted, and
    // nothing is requested.
    if (_info->bastStartTime > getServerTime()) {
        refuse(kMedalsNotStarted);
        return;
    }
    // The next page is requested, but the popup opens at once with the places already held; the
    // reply refreshes it.
    getActiveList();
    showActiveList();
    _rankPop.show();
}

void ActivityneiExLayer::getActiveList() {
    // With the last page in, nothing is sent and no reply will clear _isGet, which
    // scrollViewEventEx has just set, so it is cleared here.
    if (_TotalMAx == true) {
        _isGet = false;
        return;
    }
    // Counts the places held without a gap from 1: with 1 to 20 and 31 held, the request carries
    // 20.
    Count held = 0;
    while (_TotalList.contains(held + 1)) ++held;
    qz.net->rpc(medalRankingRequest(held), Mask::Clear);
}

void ActivityneiExLayer::scrollViewEventEx() {
    // One bounce, one request: _isGet stays set until a reply comes. The history list shares the
    // flag, and the page test keeps the two apart.
    if (_isGet || _type != 1) return;
    _isGet = true;
    getActiveList();
}

// A page that comes after the screen was closed and opened again finds no record, and has nothing to go into.
void ActivityneiExLayer::onGetActiveList(const MedalRanking& result) {
    // Cleared before the code is checked, so that after a refused page another scroll can ask
    // again.
    _isGet = false;
    if (refuse(result.code)) return;
    if (!_info) return;
    _info->bastStartTime = result.startTime;
    _info->bastEndTime = result.endTime;
    _info->bastPoint.value = result.point;
    _info->bastRank = result.mingci;
    _TotalMAx = result.last;
    // A place that is sent again takes its newest holder.
    for (const auto& [place, holder] : result.byRank) _TotalList[place] = holder;
    setRankCount(placeText(result.mingci));
    showActiveList();
}

void ActivityneiExLayer::showActiveList() {
    const Long mine = _info ? _info->bastRank : 0;
    setText("rankPop/header", labelCaption(langString("你的排名"), Colon::Narrow));
    setText("rankPop/myRank", mine > 0 ? std::to_string(mine) : "100+");
    // A place keeps the row it came with; a later page's places follow.
    for (const auto& [place, holder] : _TotalList) {
        if (std::ranges::find(_rankPlaces, place) == _rankPlaces.end()) _rankPlaces.push_back(place);
    }
    child<RowTable>("rankPop/rankList").refresh();
}

void ActivityneiExLayer::getActiveHistoryList() {
    // Starts at 0 and goes on from the position that the last reply gave.
    qz.net->rpc(pastMedalRankingRequest(_TotalHistoryMAx), Mask::Clear);
}

void ActivityneiExLayer::scrollViewEvent() {
    if (_isGet || _type != 2) return;
    _isGet = true;
    getActiveHistoryList();
}

void ActivityneiExLayer::GetActivityTotalHistory(const PastMedalRanking& result) {
    _isGet = false;
    if (refuse(result.code)) return;
    _TotalHistoryMAx = result.pos;
    // Time and ranking are stored under the same position, so a repeated reply overwrites its
    // entry and does not add a second one.
    _TotalHistoryTime[result.pos] = result.endTime;
    _TotalHistoryList[result.pos] = result.byRank;
    showList();
}

// The prizes of the tapped row, from the same row and column of the config that filled it.
std::string ActivityneiExLayer::giftText(Long tier) const {
    const Id id = activityId();
    // Only the views of page 1 have prizes to look up; an empty text stands for none throughout.
    if (_type != 1) return {};
    const auto band = [tier](const std::map<Id, Band>& table, Id key, std::size_t column) {
        const auto found = table.find(joinedKey(key, 1000, tier));
        // A missing band or a column outside 0 to 3 gives no prize.
        return found == table.end() || column >= 4 ? std::string() : found->second.reward[column];
    };
    switch (_SpecialType) {
        case 1: {
            // The tier is the stage here, 1 to 3, and picks reward columns 0 to 2; in the other
            // views it is part of the band's key.
            if (!_info || !dd.Cfg_Activity_type.find(int(id)) || tier < 1 || tier > 3) return {};
            const Target* row = stageRow(id);
            return row ? row->reward[std::size_t(tier - 1)] : std::string();
        }
        case 2: return band(_Cfg_Activity_ranking, id, 0);
        case 3:
            // The server's own medal ranking has its bands under kMedalTable and not under the
            // activity's id.
            if (_iskua == 0) return band(_Cfg_Activity_ranking, kMedalTable, 0);
            // kuaRewardId counts from 1, so 1 to 4 read columns 0 to 3. At 0 the subtraction gives
            // -1, which the cast turns into a huge number, and band() answers with an empty text.
            return _info ? band(_Cfg_Server_Activity_ranking, id, std::size_t(_info->kuaRewardId - 1)) : std::string();
        default: return {};
    }
}

void ActivityneiExLayer::onPop(Long tier) {
    pop.onShowPopDialog(screen::gifts, {.gifts = giftPack(giftText(tier))});
}

}  // namespace qelt
