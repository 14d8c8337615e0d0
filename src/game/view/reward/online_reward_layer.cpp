// The frame of the reward screen and its daily goals; the online packs are in online_packs.cpp.
#include "game/view/reward/online_reward_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/row_table.h"
#include "message/global_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGoals = 5;
constexpr int kStages = 3;
constexpr int kStarChests = 3;
constexpr float kGlowMargin = 12;
constexpr float kBalloonLeftEdge = 100;
constexpr float kStampSeconds = 0.2F;

struct GoalKind {
    std::string_view name, tip;
};
// The order matters: the entry at i belongs to the goal of kind i + 1, as do _daytasks[i] and the
// row at i. The {0} in a tip takes the goal's target.
constexpr GoalKind kGoalKinds[kGoals]{{"采集任务", "采集资源{0}"},
                                      {"军事任务", "训练获得战力{0}"},
                                      {"发展任务", "提升建筑&科技获得战力{0}"},
                                      {"联盟任务", "捐献获得联盟贡献{0}"},
                                      {"英雄任务", "清扫僵尸获得经验{0}"}};

// clang-format off
constexpr std::string_view kGoalsHelp = "完成任务可累积星数，集齐足够的星数即可开启对应的宝箱。完成全部任务后明日可额外开启黄金宝箱。每日目标服务器时间0点将刷新。";
constexpr std::string_view kPacksHelp = "累积在线即可领取奖励，每日奖励会在服务器时间0点更新。累积在线时间每日刷新，无法带入次日";
// clang-format on

std::string boxName(int k) {
    // Boxes 1 to 3 are the star chests and box 4 is the gold one.
    return fmt::format("daytask/top2/box{}", k);
}

Seconds nextServerDay() {
    return dd.serverTime.zero + kServerDay;
}

// `glow` is the one that the chest shows, if any.
void setGlow(Widget& holder, Handle<Node>& glow, bool shown) {
    // The old glow goes first, so that repeated updates leave one glow at most.
    if (glow) glow->removeFromParent();
    glow = nullptr;
    if (!shown) return;
    // Squared to the chest, so that it frames the icon and leaves the caption under it whole.
    Node& made = addRewardGlow(holder, holder.size().width + kGlowMargin);
    made.setZOrder(1);
    glow = Handle<Node>(made);
}

Seconds chestTime() {
    return dd.myDayTask["time"];
}

int chestStep() {
    return dd.myDayTask.as<int>("getStep");
}

}  // namespace

void onlineRewardLayer::onCreate() {
    setPanelName("onlineReward");
    // The tab strip counts from 0 and Tab from 1.
    child<Tabs>("topNavi").onSelect([this](int index) { showByType(Tab(index + 1)); });
    for (std::size_t i = 0; i < kOverlays.size(); ++i) {
        Widget& overlay = child<Widget>(kOverlays[i]);
        _overlays[i].attach(overlay,
                            {.box = &overlay.child<Widget>("box"), .close = &overlay.child<Widget>("box/close")});
    }
    onTap("top/help", [this] { openPop(); });

    for (int k = 1; k <= kStarChests; ++k) {
        onTap(boxName(k) + "/icon", [this, k] {
            updatePop2(k);
            openOverlay("pop2");
        });
        // Kind 0 asks for a star chest, while the goals send 1 to 5. The request does not say
        // which chest; the count in the reply tells that.
        onTap(boxName(k) + "/getbtn", [] { qz.net->rpc(dailyRewardRequest(0), Mask::Clear); });
    }
    onTap(boxName(4) + "/icon", [this] {
        // Turned without animation before the overlay opens, so that it appears on the page of the
        // chest's current step.
        child<PageView>("pop3/box/PageView").turnTo(goldChestPage(goldChest(), chestStep()), 0);
        showItemByIndex(goldChestPage(goldChest(), chestStep()));
        openOverlay("pop3");
    });
    onTap(boxName(4) + "/getbtn", [] { qz.net->rpc(goldBoxRequest(), Mask::Clear); });
    onTap("pop2/box/getbtn", [] { qz.net->rpc(dailyRewardRequest(0), Mask::Clear); });

    auto& pages = child<PageView>("pop3/box/PageView");
    pages.onPageTurned([this](PageView& view) { showItemByIndex(view.currentPage()); });
    onTap("pop3/box/left", [this] {
        auto& view = child<PageView>("pop3/box/PageView");
        if (view.currentPage() > 0) view.turnTo(view.currentPage() - 1);
    });
    onTap("pop3/box/right", [this] {
        auto& view = child<PageView>("pop3/box/PageView");
        if (view.currentPage() < kStarChests - 1) view.turnTo(view.currentPage() + 1);
    });
    onTap("pop3/box/sure", [this] { goldSure(); });

    child<GiftRow>("pop2/box/info").onGiftTap([this](GiftSlot& slot) { showTips(slot); });
    child<RowTable>("daytask/list2")
        .setRows({.count = [this] { return _goalsListed ? kGoals : 0; },
                  .fill = [this](Widget& row, int index) { addTaskItem(row, index + 1); }});
    child<RowTable>("online/list1")
        .setRows({.count = [this] { return _packsListed ? int(_cfgOnline.size()) : 0; },
                  .fill = [this](Widget& row, int index) { addOnItem(row, packAt(index)); }});

    // Any touch puts the tip away, and still reaches what it lands on.
    auto& catcher = child<Widget>("touch");
    catcher.setSwallowsTouches(false);
    catcher.onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) show("tips", false);
    });
}

void onlineRewardLayer::onShowOnlineRewardLayer() {
    // The pack config is read at the first opening and kept for later ones.
    if (!_init) {
        initCfg();
        _init = true;
    }
    initPageView();
}

bool onlineRewardLayer::onBefore() {
    _tap = whichOne();
    initByType();
    return true;
}

void onlineRewardLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_online_GetReward, [this](const OnlinePackResult& r) { onGetReward(r); }));
    whileOpen(net.registerEvent(Qmb_daytask_GetList, [this](const DailyGoals& r) { onDaytaskGetlist(r); }));
    whileOpen(net.registerEvent(Qmb_daytask_GetReward, [this](const DailyReward& r) { onDaytaskGetReward(r); }));
    whileOpen(net.registerEvent(Qmb_daytask_GetNextBox, [this](const GoldBoxResult& r) { onDaytaskGetNext(r); }));
    whileOpen(net.registerEvent(Qmb_notify_SNDailyUserActivity, [this] { daytaskNotice(); }));
    whileOpen(net.registerEvent(Qmb_notify_SNNewDay, [this] { newdayNotice(); }));
    net.rpc(dailyGoalsRequest(), Mask::Clear);
    // To the top first; updateList2 below may then move the list to the current pack.
    child<ScrollView>("online/list1").scrollToTop();
    // Raised before a list is drawn. Whichever list is refreshed first uses it up, so an opening
    // on the packs leaves the goals unscrolled when their reply comes.
    _justopen = true;
    markTab();
    if (_tap == kPacksTab) updateList2();
    child<Countdown>(boxName(4) + "/time").countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        // The gold chest counts down just while the goals are shown, their list is here, and the
        // chest is still Locked as last drawn. When its state turns, showAction redraws it.
        if (_tap == kPacksTab || !_haveList || goldChest() != _shownChest || _shownChest != GoldChest::Locked)
            return std::nullopt;
        return nextServerDay();
    });
    eachSecond([this] { showAction(); });
}

bool onlineRewardLayer::onReturn() {
    // any_of stops at the first overlay that closes, so one press of the back key closes one
    // overlay. With none to close, the result is false.
    return std::ranges::any_of(_overlays, &InnerPanel::closeOnBack);
}

// The packs win: the goals come first only when something waits there and no pack can be claimed now.
onlineRewardLayer::Tab onlineRewardLayer::whichOne() {
    // A pack waits when there is a current one, id 0 meaning none, and its due time has been
    // reached.
    const bool packWaits = dd.mygifts["onlinepackid"] != 0 && dd.mygifts["onlinepack"] - getServerTime() <= 0;
    return dd.myDayTask["canReceive"] != 0 && !packWaits ? kGoalsTab : kPacksTab;
}

void onlineRewardLayer::initByType() {
    for (InnerPanel& overlay : _overlays) overlay.hide();
    show("tips", false);
    markTab();
}

void onlineRewardLayer::showByType(Tab tab) {
    // A tap on the tab already shown changes nothing.
    if (tab == _tap) return;
    // Set before markTab, which reads it to choose the panel, the selected tab and the line at the
    // top.
    _tap = tab;
    markTab();
    if (tab == kPacksTab) updateList2();
}

void onlineRewardLayer::markTab() {
    show("daytask", _tap == kGoalsTab);
    show("online", _tap == kPacksTab);
    child<Tabs>("topNavi").select(_tap - 1);
    setText("top/chu_tips", langString(_tap == kGoalsTab ? "完成所有任务明日可开启黄金宝箱" : "累计在线时间获取奖励"));
}

void onlineRewardLayer::openPop() {
    const bool goals = _tap == kGoalsTab;
    setText("pop/box/title", langString(goals ? "每日目标" : "在线奖励"));
    setText("pop/box/text", langString(goals ? kGoalsHelp : kPacksHelp));
    openOverlay("pop");
}

// The shade comes at once; its box rises from its own height under where it stands, as a panel of effect 12 does.
void onlineRewardLayer::openOverlay(std::string_view name) {
    overlay(name).show();
}

void onlineRewardLayer::closeOverlay(std::string_view name) {
    overlay(name).hide();
}

InnerPanel& onlineRewardLayer::overlay(std::string_view name) {
    // _overlays runs parallel to kOverlays, so a name's position there is its panel's index. An
    // unknown name throws instead of reading past the array.
    const auto found = std::ranges::find(kOverlays, name);
    if (found == kOverlays.end()) throw Error("{} has no overlay {}", path(), name);
    return _overlays[std::size_t(found - kOverlays.begin())];
}

// A goal's or a chest's reward is pointed at 40 over its middle; a pack's reward slot from 70 right of and 150 over
// its lower left corner, which is a little over its top.
void onlineRewardLayer::showTips(const GiftSlot& slot) {
    const Size size = slot.size();
    // On the goals tab a slot of 100 by 100 gives the point (50, 90), its middle raised by 40.
    const Vec2 from = _tap == kPacksTab ? Vec2{70, 150} : Vec2{size.width / 2, size.height / 2 + 40};
    child<GiftBalloon>("tips").showAt(slot, slot.toScreen(from), kBalloonLeftEdge);
}

void onlineRewardLayer::scrollToMiddle(RowTable& list, int index) {
    const float inner = list.innerSize().height, view = list.size().height;
    // A list that fits has nowhere to scroll. Leaving here also keeps the clamp's upper bound from
    // going negative and the division below from being by zero.
    if (inner <= view) return;
    const float fromTop = list.middleOf(index);
    // With 1000 of content, a view of 400 and a row centred at 700, the distance is 500 of a
    // possible 600, so the list goes to about 83 percent. Rows near either end stop at that end.
    const float distance = std::clamp(fromTop - view / 2, 0.F, inner - view);
    list.scrollToPercent(100 * distance / (inner - view));
}

// The running pack, while it counts down.
bool onlineRewardLayer::isRunning(int pack) const {
    // The pack must be both the one that updateList2 last saw counting and the server's current
    // one. When the server moves on to another pack, this turns false until the list is drawn
    // again.
    return _tap == kPacksTab && pack != 0 && pack == _onlineId && _onlineId == dd.mygifts["onlinepackid"] &&
           _packsListed && _cfgOnline.contains(pack);
}

// Each second, after the running pack's countdown and the gold chest's: the packs again once the running one is done,
// and the goals again when the chest's state turns.
void onlineRewardLayer::showAction() {
    if (_tap == kPacksTab) {
        if (isRunning(_onlineId) && dd.mygifts["onlinepack"] <= getServerTime()) updateList2();
        return;
    }
    // updateDaytask records the new state in _shownChest, so one turn of the chest causes one
    // redraw and not one every second.
    if (_haveList && goldChest() != _shownChest) updateDaytask();
}

// The goals

void onlineRewardLayer::onDaytaskGetlist(const DailyGoals& result) {
    if (refuse(result.code)) return;
    _haveList = true;
    // A fresh list is up to date, so the mark left by an earlier push is dropped.
    _pushed = false;
    _daytasks = result.goals;
    _dayboxs = result.rewards;
    _haveCount = result.boxesTaken;
    updateDaytask();
    updatePageView();
}

void onlineRewardLayer::onDaytaskGetReward(const DailyReward& result) {
    if (refuse(result.code)) return;
    _haveCount = result.boxesTaken;
    tip("成功领取奖励 ！", TipStyle::Good);
    // Kind 0 is a star chest. Chests are counted in order, so the new count is the number of the
    // one just opened: a count of 2 shows the gifts at index 1. The range check guards that index.
    if (result.kind == 0) {
        closeOverlay("pop2");
        updateDaytask();
        if (_haveCount >= 1 && _haveCount <= kStarChests && !_dayboxs[std::size_t(_haveCount - 1)].empty()) {
            pop.onShowPopDialog(screen::reward,
                                {.gifts = _dayboxs[std::size_t(_haveCount - 1)], .title = langString("每日目标")});
        }
        return;
    }
    // The kind becomes an index below, so a value outside 1 to 5 is dropped here.
    if (result.kind < 1 || result.kind > kGoals) return;
    _daytasks[std::size_t(result.kind - 1)] = result.goal;
    Widget* row = child<RowTable>("daytask/list2").findRow(result.kind - 1);
    // A goal that has yet to reach three stars, or whose row cannot be found, is redrawn at once.
    // A third star is stamped first: the mark shrinks from double size in 0.2 seconds, and then
    // everything is redrawn, the star count at the top included.
    if (result.goal.curstar < kStages || !row) return updateDaytask();
    Node& stamp = row->child("complete");
    stamp.setVisible(true);
    stamp.setScale(2);
    stamp.run(act::sequence(act::scaleTo(kStampSeconds, 1), act::call([this] { updateDaytask(); })));
}

void onlineRewardLayer::onDaytaskGetNext(const GoldBoxResult& result) {
    if (refuse(result.code)) return;
    closeOverlay("pop3");
    // Just the code of the reply is used; the chest's time and step are read again from
    // dd.myDayTask.
    updateDaytask();
    updatePageView();
    tip("成功领取奖励 ！", TipStyle::Good);
}

// The push carries no progress: the goals are drawn again as they stand.
void onlineRewardLayer::daytaskNotice() {
    // Until the list has come there are no goals to draw.
    if (!_haveList) return;
    _pushed = true;
    updateDaytask();
}

void onlineRewardLayer::updateDaytask() {
    updateDaytaskTop();
    updateList1();
}

int onlineRewardLayer::getHaveStarsCount() const {
    int stars = 0;
    // Each goal counts the stars that its row shows.
    for (const DailyGoal& goal : _daytasks) stars += int(std::clamp(goal.curstar, Long(0), Long(kStages)));
    return stars;
}

GoldChest onlineRewardLayer::goldChest() const {
    return goldChestState(chestTime(), getServerTime());
}

void onlineRewardLayer::updateDaytaskTop() {
    const int stars = getHaveStarsCount();
    for (int k = 1; k <= kStarChests; ++k) {
        auto& box = child<Widget>(boxName(k));
        // Chest k costs 5 * k stars. With 12 stars the captions read 5/5, 10/10 and 12/15; the
        // third needs no cap because the total stops at 15.
        box.setText("count", fmt::format("{}/{}", k == kStarChests ? stars : std::min(stars, 5 * k), 5 * k));
        const bool claimable = isBoxCanbe(k, stars, _haveCount);
        box.show("getbtn", claimable);
        setGlow(box.child<Widget>("icon"), _chestGlows[std::size_t(k - 1)], claimable);
    }
    showGoldBox();
}

void onlineRewardLayer::showGoldBox() {
    auto& box = child<Widget>(boxName(4));
    // Kept as the state on screen, against which showAction and the countdown compare the present
    // one.
    _shownChest = goldChest();
    // The time takes the place of the name in these two states: Locked counts to the next server
    // day, and Expired shows a time of zero.
    const bool counting = _shownChest == GoldChest::Locked || _shownChest == GoldChest::Expired;
    box.show("name", !counting);
    box.show("time", counting);
    box.show("getbtn", _shownChest == GoldChest::Open);
    setGlow(box.child<Widget>("icon"), _chestGlows[kStarChests], _shownChest == GoldChest::Open);
    box.setPicture("icon",
                   fmt::format("images/ui/box04{}_online.png", goldChestPicture(_shownChest, chestStep(), _pushed)));
    if (_shownChest == GoldChest::Locked) {
        box.child<Countdown>("time").showUntil(nextServerDay());
    } else if (_shownChest == GoldChest::Expired) {
        box.setText("time", getLeftTime(0, ":"));
    }
}

// Once listed, the goals keep their rows; the first goal to claim scrolls to the list's middle at an opening.
void onlineRewardLayer::updateList1() {
    auto& list = child<RowTable>("daytask/list2");
    // Set before the refresh, which asks for the row count.
    _goalsListed = true;
    list.refresh();
    // The condition on _justopen ends the loop at the first goal to claim, so a later one cannot
    // scroll the list again.
    for (int index = 1; index <= kGoals && _justopen; ++index) {
        const GoalState state = goalState(_daytasks[std::size_t(index - 1)]);
        if (state.claimable) {
            scrollToMiddle(list, index - 1);
            _justopen = false;
        }
    }
    // Lowered even when nothing is to claim, so that a goal finished later does not move the list
    // under the player.
    _justopen = false;
}

onlineRewardLayer::GoalState onlineRewardLayer::goalState(const DailyGoal& goal) {
    const int stars = int(std::clamp(goal.curstar, Long(0), Long(kStages)));
    const bool done = stars >= kStages;
    // With 1 star, progress 50 and a target of 50 the goal can be claimed. At three stars it is
    // done and no longer claimable, whatever its progress.
    return {.stars = stars, .done = done, .claimable = !done && goal.progress == goal.curgoal};
}

void onlineRewardLayer::addTaskItem(Widget& row, int index) {
    const DailyGoal& goal = _daytasks[std::size_t(index - 1)];
    const GoalKind& kind = kGoalKinds[index - 1];
    const auto [stars, done, claimable] = goalState(goal);
    row.setText("chu_name",
                langString("{0}（{1}）", {langString(kind.name), partOf(std::min(stars + 1, kStages), kStages)}));
    row.setText("tips", langString(kind.tip, getFormatMoney(goal.curgoal)));
    row.setText("star", starLine(stars, kStages));
    row.setPicture("face", fmt::format("images/icon/task/meirimubiao/{}.png", index));

    auto& reward = row.child<GiftSlot>("icon");
    reward.setGift({goal.rewardtype, goal.rewardtid, goal.rewardcount});
    reward.onTap([this](Widget& slot) { showTips(static_cast<GiftSlot&>(slot)); });
    auto& bar = row.child<ProgressBar>("progress");
    bar.setPercent(goalPercent(goal.progress, goal.curgoal));
    bar.setText(partOf(goal.progress, goal.curgoal));

    auto& claim = row.child<Widget>("getbtn");
    claim.onTap([index] { qz.net->rpc(dailyRewardRequest(index), Mask::Clear); });
    // The bar and the claim button take turns: one is hidden whenever the other shows.
    bar.setVisible(!claimable);
    claim.setVisible(claimable);
    row.show("complete", done);
    // The stamp in onDaytaskGetReward starts at double size; a row filled again midway must not
    // keep that scale.
    row.child("complete").setScale(1);
    reward.setGrey(done);
}

void onlineRewardLayer::initPageView() {
    auto& pages = child<PageView>("pop3/box/PageView");
    const int page = goldChestPage(goldChest(), chestStep());
    // Jumps without animation, and the page's buttons and marks are then set directly.
    pages.turnTo(page, 0);
    showItemByIndex(page);
}

void onlineRewardLayer::showItemByIndex(int page) {
    auto& sure = child<Widget>("pop3/box/sure");
    // The button starts as a plain, inactive confirmation, so a page left behind cannot pass on
    // its claim text.
    sure.setText(langString("确定"));
    sure.setActive(false);
    show("pop3/box/left", page > 0);
    show("pop3/box/right", page < kStarChests - 1);
    for (int k = 1; k <= kStarChests; ++k) child<CheckBox>(fmt::format("pop3/box/cb{}", k)).setChecked(k == page + 1);
    const Seconds time = chestTime();
    // Pages count from 0 and steps go by fives, so a step of 10 belongs to page 1. Times of 0 and
    // 1 are not clock times here and are ruled out before the subtraction; a real one may be at
    // most a server day ahead.
    if (time != 0 && time != 1 && 5 * (page + 1) == chestStep() && time - getServerTime() <= kServerDay) {
        sure.setText(langString("领奖"));
        sure.setActive(true);
    }
}

void onlineRewardLayer::updatePageView() {
    showGoldBox();
    auto& pages = child<PageView>("pop3/box/PageView");
    // Bounded by the pages that the layout has as well as by the chests.
    for (int j = 1; j <= std::min(pages.pageCount(), kStarChests); ++j) {
        auto& gifts = pages.page(j - 1).child<GiftRow>("itemlist");
        // The first three entries of _dayboxs are the star chests' gifts and the last three the
        // gold chest's, so page 2 takes index 4.
        gifts.setGifts(_dayboxs[std::size_t(kStarChests + j - 1)]);
        gifts.onGiftTap([this](GiftSlot& slot) { showTips(slot); });
    }
    showItemByIndex(pages.currentPage());
}

void onlineRewardLayer::updatePop2(int chest) {
    _previewChest = chest;
    auto& gifts = child<GiftRow>("pop2/box/info");
    gifts.setGifts(_dayboxs[std::size_t(chest - 1)], kGoals);
    // The same test as for the button on the chest itself, so the two agree.
    child<Widget>("pop2/box/getbtn").setActive(isBoxCanbe(chest, getHaveStarsCount(), _haveCount));
}

void onlineRewardLayer::goldSure() {
    // The state is worked out again at the tap, since it may have turned since the page was drawn.
    // Unless the chest is open, the tap just closes the overlay.
    if (goldChest() == GoldChest::Open) {
        qz.net->rpc(goldBoxRequest(), Mask::Clear);
        return;
    }
    closeOverlay("pop3");
}

}  // namespace qelt
