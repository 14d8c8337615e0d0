// The research trees: nodes on a grid of three columns, the lines to what each requires, and the running research.
#include "game/view/buildings/tec/tec_layer.h"

#include <fmt/format.h>

#include "engine/gfx/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/upward/toasts.h"
#include "game/guide/guide_control.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "message/build/research.h"
#include "message/city/queues.h"
#include "message/prop_message.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/research.h"

namespace qelt {

// A pool of node widgets shared by all instances and reused from tab to tab. The handles go empty
// when their widgets die, so they are checked or swept before use.
std::vector<Handle<Widget>> tecLayer::_items;

namespace {

constexpr int kTabs = 3;
constexpr float kColumn = 240, kRow = 285;
constexpr float kLeft = 16;
// The gap completes the row pitch: 235 of node and 50 of gap make kRow's 285, so the three have to
// change together.
constexpr float kNodeWidth = 204, kNodeHeight = 235, kGap = 50;
constexpr float kCentre = 102, kMiddle = 120;
constexpr float kThick = 9, kHalf = kThick / 2;
constexpr Vec2 kHandOffset{140, 80};
constexpr Color kBarNormal{255, 255, 255};
constexpr Color kBarFree{0, 180, 0};

// The research row, if one runs.
ConstTableRow researchRow() {
    return dd.mylists.findRow("type", queue::Research);
}

// Reads back the id that updateTec writes into the node's name: "tec12" gives 12, and a name
// without the prefix gives 0.
int tidOf(const Node& node) {
    constexpr std::string_view kPrefix = "tec";
    const std::string& name = node.name();
    return name.starts_with(kPrefix) ? std::atoi(name.c_str() + kPrefix.size()) : 0;
}

Skin barSkin(Color color) {
    Skin skin = themeSkin("fillGreen");
    skin.top = skin.bottom = color;
    return skin;
}

}  // namespace

void tecLayer::onCreate() {
    setPanelName("tecLayer");
    auto& tabs = child<Tabs>("nav");
    // Selected before the handler is attached, so this first choice does not go through changeTab.
    // Tabs count from 0 and research types from 1, hence the added 1 in the handler.
    tabs.select(0);
    tabs.onSelect([this](int index) { changeTab(index + 1); });
    setText("top/label", langString("点击查看建筑效果"));
    child<Label>("tecItem/level").setBold();
    onTap("top/help", [this] { pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv}); });
    auto& touch = child<Widget>("touch");
    touch.onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) unshowHand();
    });
    // Lets a touch through to the nodes below, so the one that hides the hand can also open a
    // topic.
    touch.setSwallowsTouches(false);
    onInitPop();
}

void tecLayer::onShowTec(const PlotArgs& plot) {
    _pos = plot.pos;
    // Kept for onStart, which takes 0 as no target and otherwise opens the tab that the value
    // leads to.
    _taskid = plot.param;
    onInit();
}

void tecLayer::onInit() {
    if (const auto built = dd.mybuilds.findRow("pos", _pos)) {
        _bid = built.as<int>("bid");
        _lv = built.as<int>("level");
    }
    _pop.hide();
}

void tecLayer::onStart() {
    whileOpen(qz.net->registerEvent(Qmb_rpc_TecStudy, [this](const TecStudyResult& r) { onTecStudying(r); }));
    whileOpen(qz.net->registerEvent(Qmb_Queue_QueueAction, [this](const QueueActionResult&) { onFreeStudy(); }));
    whileOpen(qz.net->registerEvent(Qmb_rpc_GetTecInfo, [this](Code code) {
        if (refuse(code)) return;
        redraw();
    }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNQueueInfo, [](const QueuePush& notice) {
        // Pushes about other queues, or for other reasons than a finished job, leave the guide
        // alone.
        if (notice.reason != QueueReason::Finished || notice.type != queue::Research) return;
        guide().checkDelay();
        guide().GuideCheck();
    }));
    whileOpen(qz.net->registerEvent(Qmb_prop_use, [this](const PropResult& r) {
        if (r.code.ok()) redraw();
    }));
    if (_taskid == 0) return updateType(_selecttype);
    showByTid(_taskid);
}

// The back key is the study panel's own while it is shown; this is for the screen's close button.
bool tecLayer::onReturn() {
    if (!_pop.isShown()) return false;
    closePop();
    return true;
}

// The pooled nodes are left in place for the next opening, while the lines are dropped here and
// drawn again by updateTec.
void tecLayer::onEnd() {
    stopTimers();
    _pop.hide();
    child("view/cross").removeAllChildren();
    pop.onClosePopDialog(screen::buildHelp);
}

// Drops the pictures but keeps the widgets; updateTec sets the node icons again at its next run.
void tecLayer::freePictures() {
    for (const auto& item : _items) {
        if (item) item->setPicture("tec/icon", kNoPicture);
    }
    child<Widget>("pop/view").setPicture("icon", kNoPicture);
}

void tecLayer::updateType(int type) {
    if (type < 1 || type > kTabs) return;
    child<Tabs>("nav").select(type - 1);
    updateTec(type);
}

void tecLayer::changeTab(int type) {
    // The running research may lie on another tab, so the timer stops first; updateTec starts it
    // again only if the topic's node is among those shown.
    stopTimers();
    guide().GuideCheck();
    child<ScrollView>("view").scrollToTop();
    updateTec(type);
}

// Redraws a whole tree: it hides the pooled nodes, lays out and fills as many as the type has
// topics, draws their lines, and ends by marking the running research.
void tecLayer::updateTec(int type) {
    auto& view = child<ScrollView>("view");
    Widget& cross = view.child<Widget>("cross");
    cross.removeAllChildren();
    _selecttype = type;

    int maxIndex = 0;
    for (const TecShowRow& row : dd.cfgTecShow) {
        if (row.type == type) maxIndex = std::max(maxIndex, row.index);
    }
    // The sweep has to come before the next loop, which uses the handles without checking them.
    std::erase_if(_items, [](const Handle<Widget>& item) { return !item; });
    for (const auto& item : _items) item->setVisible(false);
    _nodes.clear();
    // Cleared before the early returns below, so showAction cannot go on writing to a node that
    // now shows another topic.
    _studying = nullptr;
    // Rows count down from the tree's own height, so a tab shorter than the view keeps its last row at the foot.
    const float height = std::max(float(maxIndex) * kRow - kGap, 0.0F);
    view.setInnerSize({view.size().width, std::max(height, view.size().height)});
    cross.setSize({view.size().width, height});

    std::size_t used = 0;
    for (const TecShowRow& row : dd.cfgTecShow) {
        if (row.type != type) continue;
        // The pool grows only when the tree has more topics than any drawn so far; otherwise
        // hidden nodes are taken up again in order.
        if (used == _items.size()) _items.emplace_back(view.innerContainer().addClone(child<Widget>("tecItem")));
        Widget& node = *_items[used++];
        // Positions count from 1, so columns 1, 2 and 3 start at 16, 256 and 496.
        const float x = kLeft + float(row.pos - 1) * kColumn;
        // The vertical axis points up. In a tree of three rows the height is 805, the first row
        // sits at 570 and the third at 0.
        const float y = height - kNodeHeight - float(row.index - 1) * kRow;
        node.setPosition({x, y});

        const TecRow& topic = dd.cfgTec[row.id];
        const int lv = tecLevelIn(dd.myTec, row.id);
        node.setPicture("tec/icon", getTecIcon(row.id));
        node.setText("name/label", langString(topic.tec_name));
        node.setText("level", levelText(fmt::format("{}/{}", lv, topic.lv_limit)));
        node.setVisible(true);
        node.setName(fmt::format("tec{}", row.id));
        _nodes[row.id] = node;

        bool locked = false;
        // A topic at its limit is not locked, and neither is one whose next level the config
        // lacks.
        if (lv < topic.lv_limit) {
            const TecLevelRow* next = dd.cfgTecLv.find(tecLevelId(row.id, lv + 1));
            locked = next && !PreCheck(*next, dd.mybuilds, dd.myTec).met();
        }
        // The lock shows just on topics not yet begun; one at level 2 with unmet conditions gets
        // the lock panel alone.
        node.show("lock", locked && lv == 0);
        node.show("lockpanel", locked);
        node.onTap([this](Widget& sender) { onShowPop(sender); });
        showCross(row.id, x, y);
        // A reused node may still carry these marks from the topic it showed before.
        for (const char* mark : {"clock", "time", "progress"}) node.show(mark, false);
    }

    const auto research = researchRow();
    if (!research) return;
    Widget* studying = shownNode(research["param1"]);
    if (!studying) return;
    for (const char* mark : {"clock", "time", "progress"}) studying->show(mark, true);
    _studying = *studying;
    // Drawn at once, as the timer's first call comes a second later. The research row was found
    // just above, so this call does not lead back into updateTec.
    showAction();
    startRefresh();
}

// Gives null for a topic on another tab, a dead widget or a hidden one, so callers need a single
// check.
Widget* tecLayer::shownNode(Id tid) const {
    const auto found = _nodes.find(tid);
    return found != _nodes.end() && found->second && found->second->isVisible() ? found->second.get() : nullptr;
}

void tecLayer::onShowPop(Widget& node) {
    onShowTecPop(tidOf(node));
}

// Draws the links from a node to up to three prerequisites. Those in lower rows get no line, and
// ids that are zero or unknown are skipped.
void tecLayer::showCross(int tid, float x, float y) {
    const TecShowRow& node = dd.cfgTecShow[tid];
    for (const int pre : {node.preid1, node.preid2, node.preid3}) {
        if (pre == 0) continue;
        const TecShowRow* above = dd.cfgTecShow.find(pre);
        if (!above) continue;
        const int rows = node.index - above->index, cols = node.pos - above->pos;
        // `other` is the centre of the prerequisite's column. From column 3 to column 1, `cols` is
        // 2 and the centres are 598 and 118.
        const float centre = x + kCentre, other = centre - kColumn * float(cols);
        // One thickness longer than the distance between the centres, so the bar covers the
        // corners where it meets the uprights.
        const float span = kColumn * float(std::abs(cols)) + kThick;
        if (cols == 0) {
            if (rows > 0) addLine(centre - kHalf, y + kMiddle, kThick, kRow);
        } else if (rows > 0) {
            // An upright leaves the top edge at 235, a crossbar lies around 257, and a second
            // upright starts at 253 in the other column. One row up it ends at 288, slightly past
            // the node's lower edge at 285, so no gap shows; each further row adds 285.
            addLine(centre - kHalf, y + kNodeHeight, kThick, 23.8F);
            addLine(std::min(centre, other) - kHalf, y + 257 - kHalf, span, kThick);
            addLine(other - kHalf, y + 253, kThick, 35 + kRow * float(rows - 1));
        } else if (rows == 0) {
            addLine(std::min(centre, other) - kHalf, y + 132.5F - kHalf, span, kThick);
        }
    }
}

void tecLayer::addLine(float left, float bottom, float width, float height) {
    Widget& line = child<Widget>("view/cross").addClone(child<Widget>("line1"));
    line.setSize({width, height});
    line.setPosition({left, bottom});
    line.setVisible(true);
}

// A missing row means the research is over: the timers stop, the tab and an open study panel are
// redrawn, and the caller gets nothing. That redraw clears `_studying`, so a caller must not go on
// with the node it had.
std::optional<tecLayer::ResearchTime> tecLayer::runningResearch() {
    const auto research = researchRow();
    if (!research) {
        stopTimers();
        updateTec(_selecttype);
        if (_pop.isShown()) updatePop(_selectid);
        return std::nullopt;
    }
    return ResearchTime{research["end"] - research["start"], getServerTime() - research["start"], research["end"]};
}

void tecLayer::showAction() {
    const auto time = runningResearch();
    // A research without duration is skipped before any percentage is taken of it.
    if (!time || time->total == 0) return;
    if (!_studying) return;
    auto& bar = _studying->child<ProgressBar>("progress");
    bar.setPercent(100 - time->percent());
    // The bar changes colour once the time left is within the free limit: with 600 in total and
    // 400 gone, 200 are left, which a limit of 300 covers. Time equal to the limit counts as free.
    bar.setFill(barSkin(time->total - time->elapsed > getRealFreeTick() ? kBarNormal : kBarFree));
    _studying->child<Countdown>("time").showUntil(time->end);
}

// `param` may be a topic's id or a tree's number. The topic is tried first, so a number that fits
// both opens the topic's tab and points at it.
void tecLayer::showByTid(int param) {
    if (const TecShowRow* row = dd.cfgTecShow.find(param); row && row->type >= 1 && row->type <= kTabs) {
        updateType(row->type);
        child<ScrollView>("view").scrollToTop();
        return showHand(param);
    }
    // Neither a topic of the trees nor a tree: the tree drawn last.
    updateType(param >= 1 && param <= kTabs ? param : _selecttype);
}

void tecLayer::showHand(int tid) {
    if (!canShowHandArrow()) return;
    auto& view = child<ScrollView>("view");
    Widget* node = shownNode(tid);
    if (!node) return;
    // The hand is made once and reused; its handle is empty before the first use.
    if (!_hand) {
        auto& hand = add<Sprite>("images/city/effect/hand.png");
        hand.setRotation(120);
        hand.setZOrder(10);
        _hand = hand;
    }
    // The dip repeats forever, so an earlier one must end before the hand is placed, or both would
    // move it.
    _hand->stopAllActions();
    // Just far enough up that the node's bottom edge shows.
    const float bottom = node->position().y + view.offset().y;
    // A node at 100 with the view offset at -300 lies 200 below the edge, so the view scrolls to
    // -100. The hand is placed afterwards, from where the node then stands.
    if (bottom < 0) view.scrollTo({view.offset().x, view.offset().y - bottom});
    _hand->setPosition(toLocal(node->toScreen({0, 0})) + kHandOffset);
    const Action dip = act::moveBy(0.5F, {-20, 40});
    // The reversed half brings the hand back to its start, so it does not drift over the repeats.
    _hand->run(act::forever(act::sequence(dip, act::reverse(dip))));
    _hand->setVisible(true);
}

void tecLayer::unshowHand() {
    if (_hand) _hand->setVisible(false);
}

void tecLayer::startRefresh() {
    // Does nothing while a timer is already running, so repeated redraws of the tab do not stack
    // up timers.
    if (!_refresh)
        _refresh = schedule(
            *this, [this] { showAction(); }, 1);
}

void tecLayer::stopTimers() {
    for (std::optional<ActionId>* timer : {&_refresh, &_tick}) {
        if (*timer) stopAction(**timer);
        // Emptied as well as stopped, because startRefresh takes a filled value to mean a running
        // timer.
        timer->reset();
    }
}

}  // namespace qelt
