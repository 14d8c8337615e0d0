/*
 * Keeps three tabs and one list in step with the job table `dd.mylists` and the march table
 * `dd.myTroops`. The once-a-second `updateQueDetail` and the opening calls meet in `redraw`, which
 * fills the summaries and then, if a tab is selected, the rows. `kQueues` decides which queue
 * belongs to which tab and in what order the rows stand. Opening and closing go through `queShow`,
 * with `dd.hudState.queshow` holding the state that is wanted while the slide may still be under
 * way.
 */
#include "game/hud/queues/queue_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/popups.h"
#include "framework/upward/tutorial.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/queues/busy_warning.h"
#include "game/hud/queues/jobs.h"
#include "game/hud/queues/march_status.h"
#include "game/hud/queues/status_marks.h"
#include "game/hud/top_bar.h"
#include "state/dd.h"
#include "state/formats.h"

namespace qelt {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kRowPitch = 72;
constexpr float kListPadding = 8;

// One entry ties a queue to its tab. The order of the table is the order of the rows.
struct Queue {
    QueueType type;
    QueuePanel::Tab tab;
    std::string_view caption;  // without one it has no row, and counts only for its tab's summary
};

constexpr Queue kQueues[]{{queue::Build, QueuePanel::kBuilders, "建造队列"},
                          {queue::SecondBuild, QueuePanel::kBuilders, "第二建造队列"},
                          {queue::Research, QueuePanel::kBuilders, "研究队列"},
                          {queue::GemTrade, QueuePanel::kBuilders, {}},
                          {queue::Vip, QueuePanel::kBuilders, {}},
                          {queue::Training, QueuePanel::kTroops, "士兵训练"},
                          {queue::Wall, QueuePanel::kTroops, "城防建造"},
                          {queue::Siege, QueuePanel::kTroops, "攻城武器建造"},
                          {queue::Heal, QueuePanel::kTroops, "伤兵治疗"}};

// A type missing from the table, such as `queue::Forge`, gives `kNoTab`, so its job enters no
// tab's summary.
QueuePanel::Tab tabOf(Long type) {
    for (const Queue& each : kQueues) {
        if (each.type == type) return each.tab;
    }
    return QueuePanel::kNoTab;
}

// The forge has no entry in `kQueues`, yet it leads to the marches. For other types `std::max`
// lifts `kNoTab` to `kBuilders`, so there is a real tab to show even when no job runs.
QueuePanel::Tab tabOfFirstJob() {
    const Long type = dd.mylists.empty() ? 0 : dd.mylists["type"];
    return type == queue::Forge ? QueuePanel::kMarches : std::max(tabOf(type), QueuePanel::kBuilders);
}

// Gives an empty row when the tab has no job, which callers test for. On a tie the earlier row
// stays: with ends 500, 300 and 300 the second job is returned.
ConstTableRow firstToEnd(QueuePanel::Tab tab) {
    ConstTableRow first;
    for (const auto job : dd.mylists) {
        if (tabOf(job["type"]) == tab && (!first || job["end"] < first["end"])) first = job;
    }
    return first;
}

// An idle tab shows its caption in place of these.
void showBusy(Widget& tab, bool busy) {
    tab.show("idle", !busy);
    tab.show("name", busy);
    tab.show("progress", busy);
}

// A clock without a percentage leaves the bar at its last length, and one without a time blanks
// the text.
void showSummary(Widget& tab, const std::string& name, const MarchClock& clock, bool free = false) {
    tab.setText("name", name);
    auto& bar = tab.child<ProgressBar>("progress");
    bar.setText("time", clock.time ? getLeftTime(*clock.time) : "");
    bar.setFill(free ? "fillGreen" : "fillGold");  // as the rows' bars of a free finish and of a speed-up
    if (clock.percent) bar.setPercent(*clock.percent);
}

// `param5` marks the jobs that the panel has opened itself for already.
bool hasNewFreeFinish() {
    for (const auto job : dd.mylists) {
        if (isFreeToFinish(job) && job["param5"] == 0) return true;
    }
    return false;
}

// Tells whether a tutorial step, the building menu or a popup has the screen, in which case the
// panel must not open by itself.
bool isPlayerOccupied() {
    const Node* menu = cityUI().findChild("builds");
    if (tutorial().isStepShowing() || (menu && menu->isVisible())) return true;
    for (const Level level : {Level::Building, Level::Child, Level::Top, Level::Stacked}) {
        if (pop.isLevelShowing(level)) return true;
    }
    return false;
}

}  // namespace

bool QueuePanel::isListFolded() const {
    const Node* shown = findChild("quelist");
    return shown && !shown->isVisible();
}

ListView& QueuePanel::list() const {
    return child<ListView>("quelist");
}

void QueuePanel::onShow(SceneKind scene, bool slideIn) {
    QueueTabs::onShow(scene, slideIn);
    if (isVisible() && dd.mylists && dd.myTroops) redraw(getQueIndex());
}

// The selection is cleared first, so a closed panel has no tab checked. An empty `force` is not
// equal to false, so it passes the closing line; after that, `force` as a condition means "given",
// which can then stand for true alone. Without it, a panel that is already open doesn't slide
// again, and checking the tab is left to the caller, as `selectQue` does.
void QueuePanel::queShow(int index, std::optional<bool> force, bool checkGuide) {
    checkTab(kNoTab);
    if (force == false) return slideList(false);
    if (force || !dd.hudState.queshow) {
        slideList(true);
        if (checkGuide) tutorial().GuideCheck();
    }
    if (index == kNoTab) index = tabOfFirstJob();
    if (force) checkTab(index);
    redraw(index);
    list().scrollToTop();
}

// The list stands in a box that cuts it off, and slides down out of that.
void QueuePanel::slideList(bool open) {
    // This flips at once, while the list stays visible until a closing slide has ended.
    // `isListFolded` and `openForFreeFinish` go by the visibility, so both still count a closing
    // list as open.
    dd.hudState.queshow = open;
    setPicture("navi/show/icon", open ? "v2/arrow_down.png" : "v2/arrow_up.png");
    ListView& rows = list();
    const Vec2 closed{0, -rows.parent()->size().height};
    // Stops an unfinished closing slide, whose last step would otherwise hide the list after it
    // was opened again.
    rows.stopAllActions();
    // A hidden list starts from below its box; for a box 300 high that is y = -300. One caught in
    // mid-slide turns round from where it is.
    if (!rows.isVisible()) rows.setPosition(closed);
    if (open) rows.setVisible(true);
    const Action slide = act::expoOut(act::moveTo(kSlideSeconds, open ? Vec2{} : closed));
    rows.run(act::sequence(slide, act::call([&rows, open] { rows.setVisible(open); })));
}

// Does nothing until both tables have arrived. The redraw is left out when the panel has just
// opened itself, because `queShow` has drawn it then.
void QueuePanel::updateQueDetail() {
    if (!dd.mylists || !dd.myTroops) return;
    if (!openForFreeFinish()) redraw(getQueIndex());
    if (dd.cityLayer) showStatusMarks();
    if (auto* warning = findHudElement<BusyWarning>()) warning->showSameQueAction();
    cityUI().music.checkMusic();
    hudElement<TopBar>().setHP();
}

bool QueuePanel::openForFreeFinish() {
    // The order doesn't matter for the result, but the visible list is the cheapest reason to stop
    // and comes first.
    if (list().isVisible() || !hasNewFreeFinish() || isPlayerOccupied()) return false;
    selectQue(kBuilders);
    for (const auto job : dd.mylists) job.set("param5", 1);
    return true;
}

void QueuePanel::redraw(int index) {
    showSummaries();
    // With no tab selected the summaries still move on and the rows stay as they were.
    if (index != kNoTab) showList(index);
}

void QueuePanel::showSummaries() {
    for (const Tab index : {kBuilders, kTroops}) {
        const auto job = firstToEnd(index);
        showBusy(tab(index), bool(job));
        if (job) showSummary(tab(index), titleOf(job), {timeLeft(job), percentDone(job)}, isFreeToFinish(job));
    }
    showBusy(tab(kMarches), !dd.myTroops.empty());
    // Must come before the lookup below, since there is no newest march to read. Rows count from
    // 1, so the row numbered `rowCount()` is the last.
    if (dd.myTroops.empty()) return;
    const auto newest = dd.myTroops.row(dd.myTroops.rowCount());
    showSummary(tab(kMarches), marchTitle(newest), marchTabClock(newest, getServerTime()));
}

// Rows are filled from the top and the spare ones hidden. Queues with a caption get a row whether
// busy or idle, so among the three tabs only the marches can come out empty.
void QueuePanel::showList(int index) {
    std::size_t shown = 0;
    for (const Queue& each : kQueues) {
        if (each.tab == index && !each.caption.empty()) row(shown++).showQueue(each.type, each.caption);
    }
    if (index == kMarches) {
        for (const auto march : dd.myTroops) row(shown++).showMarch(march);
    }
    for (std::size_t spare = shown; spare < _rows.size(); ++spare) _rows[spare].hide();

    ListView& rows = list();
    rows.show("chu_info", shown == 0);
    // Three builder rows need 3 * 72 + 8 = 224. An empty list keeps the height of one row, 80, for
    // its "chu_info" line. The box's own height is the upper limit.
    const float needed = float(std::max<std::size_t>(shown, 1)) * kRowPitch + kListPadding;
    rows.setHeight(std::min(needed, rows.parent()->size().height));
}

// Rows are kept once made, so that a redraw never takes one from under the player's finger.
QueueRow& QueuePanel::row(std::size_t index) {
    // The deque matters: `QueueRow` can't be copied and its tap handlers hold its address, and
    // growing at the end leaves existing elements where they are.
    while (_rows.size() <= index) {
        Widget& made = list().addClone(child<Widget>("item"));
        made.setName(fmt::format("item{}", _rows.size() + 1));
        _rows.emplace_back(made);
    }
    return _rows[index];
}

void updateTroopsQue() {
    // The calls below need a scene HUD, so without one this tick is skipped.
    if (!sceneHud()) return;
    hudElement<QueuePanel>().updateQueDetail();
    hud().checkBattles();
    hud().checkTags();
}

}  // namespace qelt
