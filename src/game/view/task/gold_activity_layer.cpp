/*
 * Shows the gold tasks of dd.myGoldTasks in two views: a main one with banner and list, and the
 * detail of one task. The fixed part of each task is loaded once into _cfggold, while state, times
 * and progress are read from the table at each drawing, so a claim's reply or a server notice only
 * needs a redraw. Opening prepares the texts and the banner; onStart fills the list and starts two
 * one-second ticks, for the banner and for the clocks. _state decides which view a reply or the
 * clock tick renews, and _taskrow which row the detail shows. Rows count from 1.
 */
#include "game/view/task/gold_activity_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "game/view/task/task_links.h"
#include "message/global_message.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {
// The disc and target arrays of GoldTaskConfig have this length too, and initCfg and updatePop
// index them up to it, so the two must change together.
constexpr int kConditions = 5;
constexpr int kProgressColumns = 3;  // the rows have no progress for the conditions after these
// updateList leaves tasks of this config type out of the list. The banner goes by kFeatured alone
// and does not look at the type.
constexpr int kUnlisted = 7;
// The order sets the order of the banner pages and which of the boxes Check1 to Check3 is ticked.
// bannerOpening steps through exactly these three, so a fourth id needs changes there and in the
// panel.
constexpr Id kFeatured[]{701, 702, 704};
constexpr Color kCountdown{255, 228, 0};
constexpr Color kReached{114, 177, 46};
constexpr float kHelpSlot = 48;

// Texts by their id, or in the source language by their own column.
std::string configText(const std::optional<std::string>& source, Long id) {
    // In the source language the id is not consulted, so a missing source column gives an empty
    // text even when the id is set.
    if (qz.lang == -1) return source.value_or(std::string());
    return id == 0 ? std::string() : langString(id);
}

// Takes a table row from 1 up and does not check it; callers that hold a row for longer compare it
// with rowCount first.
GoldTaskState stateOf(int row) {
    return GoldTaskState(dd.myGoldTasks.getLong(row, "state"));
}

bool isIdle() {
    return tutorial().isOver() || !tutorial().isStepShowing();
}

}  // namespace

int bannerOpening(const std::vector<std::pair<Id, int>>& featuredStates) {
    // Each claimed task moves the page on only from the step before it, so the result depends on
    // the order of the pairs. With 701 and 702 claimed and 704 running the page goes 0, 1, 2; with
    // only 702 claimed it stays 0, since 701 is still open.
    int page = 0;
    for (const auto& [id, state] : featuredStates) {
        if (state != int(GoldTaskState::Claimed)) continue;
        if (id == kFeatured[0])
            page = 1;
        else if (id == kFeatured[1] && page == 1)
            page = 2;
        else if (id == kFeatured[2] && page == 2)
            page = 0;
    }
    return page;
}

void goldActivityLayer::onCreate() {
    setPanelName("goldActivity");
    child<Countdown>("main/top/time").setFormat(captionedTime("限时"));
    _banner.attach(child<PageView>("main/top/banner"), child<Widget>("main/top/left"), child<Widget>("main/top/right"),
                   [this](int page) { showItemByIndex(page); });
    // The task is looked up at the tap and not here, because the page in view changes as the
    // banner turns. Without a page or a row the lookup ends in row 0, which clickTask ignores.
    child<Widget>("bannerItem").onTap([this] { clickTask(rowOfTask(pageTask())); });
    child<RowTable>("main/list")
        .setRows({.count = [this] { return int(_listed.size()); },
                  .fill = [this](Widget& item, int index) { addItem(item, _listed[std::size_t(index)]); }});
    onTap("bar/go", [this] {
        // _taskrow is 0 until a detail has been opened, and the table can have changed since, so
        // the row is checked before its state is read.
        if (_taskrow < 1 || _taskrow > dd.myGoldTasks.rowCount()) return;
        switch (stateOf(_taskrow)) {
            case GoldTaskState::Running: {
                const GoldTaskConfig* config = configOf(_taskrow);
                close();
                if (config) followTaskLink({.linkid = config->link});
                return;
            }
            case GoldTaskState::Done: return getTaskGold(_taskrow);
            case GoldTaskState::Claimed: return;
        }
    });
}

void goldActivityLayer::onShowGoldActivity() {
    // The config is read at the first opening only, and its texts keep the language of that
    // moment. It must come before initPageView, which takes names and icons from it.
    if (!_init) {
        initCfg();
        _init = true;
    }
    _state = View::Main;
    _banner.restart();
    show("main");
    show("detail", false);
    show("bar", false);
    child<ScrollView>("main/list").scrollToTop();
    initPageView();
}

// The list can be tapped while the screen fades in, so its replies are heard from the start.
bool goldActivityLayer::onBefore() {
    setPicture("back", "images/ui/back_ga.png");
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_getTaskGold, [this](const GoldTaskResult& r) { onGetTaskGold(r); }));
    whileOpen(net.registerEvent(Qmb_notify_SNTaskAchieve, [this] { notify_SNTaskGold(); }));
    return true;
}

void goldActivityLayer::onStart() {
    // The list comes before the ticks, since showAction works from the _listed and _uplists that
    // updateList builds.
    updateList();
    eachSecond([this] { update(); });
    eachSecond([this] { showAction(); });
}

// Gives true after going back from the detail to the main view, and false in the main view, where
// there is nothing to step back from.
bool goldActivityLayer::onReturn() {
    if (_state != View::Detail) return false;
    showMainArea();
    return true;
}

void goldActivityLayer::initCfg() {
    _cfggold.clear();
    for (const GoldTaskRow& row : goldTasks(qz.dbmanager)) {
        GoldTaskConfig& config = _cfggold[row.taskid];
        config.time1 = row.time1;
        config.gold1 = row.gold1;
        config.gold2 = row.gold2;
        config.link = row.link;
        config.type = row.type;
        config.pic = row.pic;
        config.name = configText(row.nameSource, row.name);
        for (std::size_t n = 0; n < std::size_t(kConditions); ++n) {
            config.disc[n] = configText(row.discSource[n], row.disc[n]);
            config.target[n] = row.target[n];
        }
        for (std::size_t n = 0; n < row.help.size(); ++n) {
            // A help text with id 0 is skipped even in the source language. The kept lines are
            // packed together, so updatePop can number them 1, 2, 3 without gaps.
            if (row.help[n] != 0) config.helps.push_back(configText(row.helpSource[n], row.help[n]));
        }
    }
}

const goldActivityLayer::GoldTaskConfig* goldActivityLayer::configOf(int row) const {
    const auto found = _cfggold.find(dd.myGoldTasks.getLong(row, "id"));
    return found == _cfggold.end() ? nullptr : &found->second;
}

// A task without config counts as having no time allowed, so its deadline is its start.
Seconds goldActivityLayer::deadlineOf(int row) const {
    const GoldTaskConfig* config = configOf(row);
    return dd.myGoldTasks.getLong(row, "starttime") + (config ? config->time1 : 0);
}

// The row of that task in the table, or 0.
int goldActivityLayer::rowOfTask(Id task) {
    const auto found = dd.myGoldTasks.findRow("id", task);
    return found ? found.number() : 0;
}

// Measured on the server's clock, not the device's; zero or less means that the deadline has
// passed.
Seconds goldActivityLayer::timeLeft(int row) const {
    return deadlineOf(row) - getServerTime();
}

// The quick reward for a task finished by its deadline, else the slow one.
Count goldFor(const goldActivityLayer::GoldTaskConfig& config, Seconds start, Seconds end) {
    // The deadline itself still counts as in time: with a start of 1000 and time1 of 600, an end
    // at 1600 earns gold1 and one at 1601 earns gold2. updatePop makes the same comparison for its
    // notes, so the two must stay alike.
    return end <= start + config.time1 ? config.gold1 : config.gold2;
}

Count goldActivityLayer::goldFor(int row) const {
    const GoldTaskConfig* config = configOf(row);
    if (!config) return 0;
    return qelt::goldFor(*config, dd.myGoldTasks.getLong(row, "starttime"), dd.myGoldTasks.getLong(row, "endtime"));
}

// A task without config gets a fixed fallback picture, so callers need not check for one.
std::string goldActivityLayer::getGoldtaskIcon(Id task) const {
    const auto found = _cfggold.find(task);
    if (found == _cfggold.end()) return "images/icon/task/gold/1900002.jpg";
    return fmt::format("images/icon/task/gold/{}.jpg", found->second.pic);
}

// The featured tasks that have rows, each on its own page in the featured order.
void goldActivityLayer::initPageView() {
    auto& banner = child<PageView>("main/top/banner");
    std::vector<std::pair<Id, int>> featured;
    std::vector<Id> shown;
    std::map<Id, int> rowOf;
    for (int row = 1; row <= dd.myGoldTasks.rowCount(); ++row) {
        const Id id = dd.myGoldTasks.getLong(row, "id");
        if (std::find(std::begin(kFeatured), std::end(kFeatured), id) == std::end(kFeatured)) continue;
        featured.emplace_back(id, int(stateOf(row)));
        // emplace keeps the first row of an id, while featured takes every matching row in table
        // order, as bannerOpening expects.
        rowOf.emplace(id, row);
    }
    for (const Id id : kFeatured) {
        if (rowOf.contains(id)) shown.push_back(id);
    }
    // Pictures and _pageTasks are renewed only when showPages answers true; otherwise the earlier
    // _pageTasks stay in force. They must be set before showItemByIndex below, which reads the
    // page's task from them.
    if (_banner.showPages(child<Widget>("bannerItem"), shown)) {
        for (int page = 0; page < banner.pageCount(); ++page)
            banner.page(page).setPicture("picture", fmt::format("images/ui/{}.png", shown[std::size_t(page)]));
        _pageTasks = shown;
    }
    // bannerOpening assumes three pages, but a featured task without a row has none, so its answer
    // is held to the last page: an opening of 2 with two pages becomes 1. With no pages it is 0,
    // not -1.
    const int opening = std::min(bannerOpening(featured), std::max(banner.pageCount() - 1, 0));
    banner.turnTo(opening, 0);
    showItemByIndex(opening);
    showAction();
}

// The featured task of the page in view, or 0 while the banner has none.
Id goldActivityLayer::pageTask() const {
    // A negative page turns into a huge number in this cast, so the one comparison below catches
    // it as well as a page past the end.
    const auto page = std::size_t(child<PageView>("main/top/banner").currentPage());
    return page < _pageTasks.size() ? _pageTasks[page] : 0;
}

void goldActivityLayer::showItemByIndex(int page) {
    // All boxes are cleared before the range check, so an empty banner shows none ticked.
    for (int k = 1; k <= 3; ++k) child<CheckBox>(fmt::format("main/top/Check{}", k)).setChecked(false);
    if (page < 0 || std::size_t(page) >= _pageTasks.size()) return;
    const auto& pages = child<PageView>("main/top/banner");
    show("main/top/left", page > 0);
    show("main/top/right", page < pages.pageCount() - 1);
    const Id task = _pageTasks[std::size_t(page)];
    const auto found = _cfggold.find(task);
    setText("main/top/name", found == _cfggold.end() ? std::string() : found->second.name);
    // The box follows the task's place in kFeatured, not the page number: when 701 has no row,
    // page 0 holds 702 and ticks Check2.
    const auto position = std::find(std::begin(kFeatured), std::end(kFeatured), task) - std::begin(kFeatured);
    child<CheckBox>(fmt::format("main/top/Check{}", position + 1)).setChecked(true);
    setPicture("main/top/icon", getGoldtaskIcon(task));
}

// Every task with a listed kind, whatever its state; the running ones in time count down.
void goldActivityLayer::updateList() {
    _state = View::Main;
    _listed.clear();
    _uplists.clear();
    for (int row = 1; row <= dd.myGoldTasks.rowCount(); ++row) {
        const GoldTaskConfig* config = configOf(row);
        if (!config || config->type == kUnlisted) continue;
        _listed.push_back(row);
        // Only rows with time left are kept for the tick. A row that runs out makes showAction
        // call this once, which drops it here, so the list is not rebuilt again every second.
        if (stateOf(row) == GoldTaskState::Running && timeLeft(row) > 0) _uplists.push_back(row);
    }
    child<RowTable>("main/list").refresh();
}

void goldActivityLayer::addItem(Widget& item, int row) {
    // The taps carry the table row and not the place in the list. clickTask and getTaskGold check
    // it again, as the table may have changed since the item was filled.
    item.onTap([this, row] { clickTask(row); });
    item.child<Widget>("gift").onTap([this, row] {
        playSound(sound::Gift);
        getTaskGold(row);
    });
    item.child<Countdown>("time").setFormat(captionedTime("限时"));
    const Id id = dd.myGoldTasks.getLong(row, "id");
    const GoldTaskConfig* config = configOf(row);
    item.setText("name", config ? config->name : std::string());
    item.setPicture("icon", getGoldtaskIcon(id));
    item.setPicture("stateback", "images/ui/stateback.png");
    // Everything that depends on the state is reset first, because each case below switches on
    // only its own parts. An item filled earlier would otherwise keep, say, its gift after the
    // claim.
    item.show("block", false);
    item.show("gift", false);
    item.show("state1", false);
    item.setText("state", "");
    item.setText("time", "");
    item.child("state").setColor(palette::kText);
    switch (stateOf(row)) {
        case GoldTaskState::Running:
            if (const Seconds left = timeLeft(row); left > 0) {
                item.child<Countdown>("time").showUntil(deadlineOf(row));
            } else {
                item.setText("time", langString("超时"));
                item.show("block");
            }
            item.show("state1");
            item.setText("state1/gold", std::to_string(goldFor(row)));
            break;
        case GoldTaskState::Done:
            item.setText("state", langString("可领奖"));
            item.show("gift");
            item.setPicture("gift", "images/ui/giftflag.png");
            break;
        case GoldTaskState::Claimed:
            item.setText("state", langString("已领奖"));
            item.child("state").setColor(palette::kBad);
            break;
    }
}

// Also the redraw after a claim or a notice in the main view. It leaves the banner on its page;
// only the list is rebuilt, and the next tick renews the banner's clock text.
void goldActivityLayer::showMainArea() {
    show("main");
    show("detail", false);
    show("bar", false);
    updateList();
}

// Reached only through clickTask, which has checked the row and claims finished tasks itself. The
// detail therefore opens on running or claimed tasks and gets its claim button when the task is
// finished while it is open.
void goldActivityLayer::showPop(int row) {
    show("main", false);
    show("detail");
    show("bar");
    child<ScrollView>("detail").scrollToTop();
    updatePop(row);
}

void goldActivityLayer::updatePop(int row) {
    // Kept first, since the button, the tick and the replies all come back to this row through
    // _taskrow.
    _taskrow = row;
    _state = View::Detail;
    const GoldTaskConfig* config = configOf(row);
    const Id id = dd.myGoldTasks.getLong(row, "id");
    setPicture("detail/icon", getGoldtaskIcon(id));
    setText("detail/name", config ? config->name : std::string());

    auto& conditions = child<Widget>("detail/conditions");
    // The lines are cloned anew at every call, and this runs again for the same row on ticks and
    // replies, so the old ones must go first.
    conditions.removeAllChildren();
    for (int n = 1; config && n <= kConditions; ++n) {
        const Count target = config->target[std::size_t(n - 1)];
        // Conditions without a target are left out altogether, so the lines shown can be fewer
        // than five.
        if (target == 0) continue;
        // The rows carry no progress for the last two conditions, which therefore count as not met.
        const Count progress = n <= kProgressColumns ? dd.myGoldTasks.getLong(row, fmt::format("progress{}", n)) : 0;
        const bool met = progress >= target;
        Widget& line = conditions.addClone(child<Widget>("condition"));
        line.setText("desc", langString(config->disc[std::size_t(n - 1)], target));
        line.show("yes", met);
        line.show("no", !met);
        line.setPicture("lock", met ? "images/ui/gold_lock.png" : "images/ui/gold_lock2.png");
    }

    auto& helps = child<Widget>("detail/helps");
    helps.removeAllChildren();
    const std::size_t lines = config ? config->helps.size() : 0;
    for (std::size_t k = 0; k < lines; ++k) {
        // A line of help takes a slot of 48, a longer one as many as its text needs, from the top of the first.
        Widget& line = helps.addClone(child<Widget>("helpLine"));
        line.setText(langString("{0}. {1}", {k + 1, playerText(config->helps[k])}));
        // A text 100 high needs 100 / 48, rounded up to 3 slots, and the line becomes 144 high.
        // The lower bound of 1 gives even an empty text a full slot.
        const float slots = std::max(1.0F, std::ceil(line.size().height / kHelpSlot));
        line.setHeight(kHelpSlot * slots);
    }
    show("detail/helpTitle", lines > 0);

    setText("detail/goods1/count", countText(config ? config->gold1 : 0));
    setText("detail/goods2/count", countText(config ? config->gold2 : 0));
    auto& first = child<Widget>("detail/goods1/note");
    auto& second = child<Widget>("detail/goods2/note");
    auto& go = child<Widget>("bar/go");
    const GoldTaskState state = stateOf(row);
    if (state == GoldTaskState::Running) {
        // Without a time limit there is no deadline to count to, so both rewards carry the same
        // note.
        if (config && config->time1 > 0) {
            const Seconds left = timeLeft(row);
            if (left > 0) {
                child<Countdown>("detail/goods1/note").showUntil(deadlineOf(row));
            } else {
                first.setText(langString("超时"));
            }
            first.setColor(left > 0 ? kCountdown : palette::kBad);
        } else {
            first.setText(langString("计时结束后完成"));
            first.setColor(palette::kBad);
        }
        second.setText(langString("计时结束后完成"));
        second.setColor(palette::kBad);
        go.setText("chu_name", langString("前往"));
        go.setActive(true);
        return;
    }
    // Only finished and claimed tasks come this far. Exactly one of the two rewards is marked as
    // reached: started at 1000 with 600 allowed, an end at 1500 marks the first and an end at 1700
    // the second.
    const Seconds deadline = dd.myGoldTasks.getLong(row, "starttime") + (config ? config->time1 : 0);
    const bool inTime = dd.myGoldTasks.getLong(row, "endtime") <= deadline;
    first.setText(langString(inTime ? "已达成目标" : "超时"));
    first.setColor(inTime ? kReached : palette::kBad);
    second.setText(langString(inTime ? "计时结束后完成" : "已达成目标"));
    second.setColor(inTime ? palette::kBad : kReached);
    go.setText("chu_name", langString(state == GoldTaskState::Done ? "领奖" : "已领奖"));
    go.setActive(state == GoldTaskState::Done);
}

void goldActivityLayer::showAction() {
    const int rows = dd.myGoldTasks.rowCount();
    if (_state == View::Detail) {
        if (_taskrow < 1 || _taskrow > rows || !configOf(_taskrow) || stateOf(_taskrow) != GoldTaskState::Running)
            return;
        const Seconds left = timeLeft(_taskrow);
        // Time left only needs the clock renewed. A running task that is overdue or has no limit
        // has the whole detail written again at each tick, which also reads its progress afresh.
        if (left > 0 && configOf(_taskrow)->time1 > 0)
            return child<Countdown>("detail/goods1/note").showUntil(deadlineOf(_taskrow));
        return updatePop(_taskrow);
    }
    auto& list = child<RowTable>("main/list");
    for (const int row : std::vector<int>(_uplists)) {
        if (row > rows) continue;
        const Seconds left = timeLeft(row);
        // The rebuild shows the row as timed out and replaces _uplists, so the loop must not go
        // on; the remaining clocks wait for the next tick.
        if (left <= 0) return updateList();
        // findRow takes the place in the list, so the table row is first translated through
        // _listed. With _listed holding 2, 3 and 5, row 5 is found at place 2.
        const auto listed = std::ranges::find(_listed, row);
        if (listed == _listed.end()) continue;
        if (Widget* item = list.findRow(int(listed - _listed.begin())))
            item->child<Countdown>("time").showUntil(deadlineOf(row));
    }
    const int row = rowOfTask(pageTask());
    if (row < 1 || row > rows) return;
    std::string text;
    switch (stateOf(row)) {
        case GoldTaskState::Running:
            if (timeLeft(row) > 0) return child<Countdown>("main/top/time").showUntil(deadlineOf(row));
            // An overdue task leaves text empty, which clears the banner's clock below.
            break;
        case GoldTaskState::Done: text = langString("可领奖"); break;
        case GoldTaskState::Claimed: text = langString("已领奖"); break;
    }
    setText("main/top/time", text);
}

// The banner turns by itself only while no tutorial step is showing.
void goldActivityLayer::update() {
    if (!isIdle()) return;
    _banner.tick();
}

void goldActivityLayer::clickTask(int row) {
    if (row < 1 || row > dd.myGoldTasks.rowCount()) return;
    playSound(sound::Pick);
    // A finished task is claimed at once, without opening its detail.
    if (stateOf(row) == GoldTaskState::Done) return getTaskGold(row);
    showPop(row);
    tutorial().GuideCheck();
}

void goldActivityLayer::getTaskGold(int row) {
    if (row < 1 || row > dd.myGoldTasks.rowCount()) return;
    // The request names the task by id, because a row number means something only in the local
    // table. Nothing changes on screen until onGetTaskGold hears the reply.
    qz.net->rpc(claimGoldTaskRequest(dd.myGoldTasks.getLong(row, "id")), Mask::Clear);
}

void goldActivityLayer::onGetTaskGold(const GoldTaskResult& result) {
    // A refused claim leaves the view as it was. On success the state is not written here; the
    // view is drawn again from what dd.myGoldTasks holds.
    if (refuse(result.code)) return;
    if (_state == View::Main)
        showMainArea();
    else
        updatePop(_taskrow);
    tip("成功领取奖励 ！", TipStyle::Good);
}

void goldActivityLayer::notify_SNTaskGold() {
    if (_state == View::Main)
        showMainArea();
    else
        updatePop(_taskrow);
}

}  // namespace qelt
