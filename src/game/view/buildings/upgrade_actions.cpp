// What the upgrade screen's buttons do, and how it takes the answer to a building action.
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/sounds.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/guide/lessons.h"
#include "game/hud/hud_element.h"
#include "game/hud/queue_dialogs.h"
#include "game/hud/queues/queue_panel.h"
#include "game/view/buildings/builds_list_layer.h"
#include "game/view/buildings/upgrade_layer.h"
#include "message/build_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

constexpr int kHeadquartersPlot = 101;

void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

// 0 when nothing is being built there.
QueueType getQueType(int pos) {
    return constructionOn(pos).as<QueueType>("type");
}

// The job's type is read when the request is sent. A dialog confirmed late therefore names the job
// that the plot has at that moment, or type 0 if it has ended.
void sendQueueAction(QueueActionCode action, int pos) {
    send(queueActionRequest(action, 0, getQueType(pos)));
}

// The dialog gets the type of the job as it is now, while confirming it looks the job up again
// through `sendQueueAction`.
void offerSpeedUp(int pos) {
    const auto speedUp = [pos] { sendQueueAction(QueueActionCode::Gold, pos); };
    onShowBuyTime(dialogs().node(), getQueType(pos), speedUp);
}

// The builder who would take a new job. When none is free, the busy-queue warning opens.
std::optional<QueueType> claimBuilder() {
    const auto builder = freeBuilder(dd.mylists);
    // `haveSameQue(queue::Vip)` decides which of the two queues the warning is about. The caller
    // gets nullopt and has to stop there.
    if (!builder) onShowSameQue(haveSameQue(queue::Vip) ? queue::SecondBuild : queue::Build);
    return builder;
}

// Requirements come in the order in which they are checked.
std::optional<RowKind> firstUnmet(const BuildingLevelRow& level) {
    // Only the first failure is reported, so a player who lacks several things is told of them one
    // at a time. Nullopt means that every requirement is met.
    for (const Requirement& each : requirementsOf(level)) {
        if (!each.met) return each.kind;
    }
    return std::nullopt;
}

void offerGoldBars() {
    dialogs().onShowSure(dialogs().node(), {.title = langString("金条不足"),
                                            .text = langString("金条不足，充值金币 \n 可获取金条。是否前往？"),
                                            .onConfirm = [] { pop.onShowPopDialog(screen::charge); },
                                            .look = SureLook::Warning,
                                            .buttons = SureButtons::Offer,
                                            .offerLabel = langString("充值")});
}

// That of the highest building of that id, the first among equals.
int plotOf(int bid) {
    // Plot 1 is the answer when the player has no such building. As `highest` starts at 0, a
    // building still at level 0 is passed over too. With levels 3, 7 and 7 the plot of the first 7
    // is returned, because an equal level does not replace it.
    int pos = 1;
    Long highest = 0;
    for (const auto built : dd.mybuilds) {
        if (built["bid"] != bid || built["level"] <= highest) continue;
        highest = built["level"];
        pos = built.as<int>("pos");
    }
    return pos;
}

// The server's refusal of an upgrade; a VIP time too short for it offers the VIP screen.
void showRefusal(Code code) {
    constexpr int kVipTimeShort = 111;
    static constexpr int kVipTimePage = 1;
    // Only this code gets a dialog with a way out; the others go to the common `refuse`.
    if (code != kVipTimeShort) {
        refuse(code);
        return;
    }
    dialogs().onShowSure(dialogs().node(), {.title = langString("VIP时间不足"),
                                            .text = errorCode(code),
                                            .onConfirm = [] { pop.onShowPopDialog(screen::vip, kVipTimePage); },
                                            .look = SureLook::Warning});
}

// The queue panel opens by itself for a job that becomes free, unless that job has been marked.
void markIfAlreadyFree(int pos) {
    const TableRow job = constructionOn(pos);
    // With a free tick of 300 seconds, a job ending in 240 is marked and one ending in 400 is not.
    // The row is a handle into the table, so the mark is seen by whoever reads `dd.mylists` later.
    if (job && job["end"] - getServerTime() <= getRealFreeTick()) job.set("param5", 1);
}

bool holdsSpeedUpVanishingAt(int level) {
    constexpr int kConstructionSpeedUps = 32;
    return std::any_of(dd.cfgProp.begin(), dd.cfgProp.end(), [level](const PropRow& item) {
        // An item counts only if it vanishes at exactly this level and the player owns at least
        // one.
        return item.showtype == kConstructionSpeedUps && item.vanish == level && getToolsCount(item.id) > 0;
    });
}

// The headquarters' next level takes some items with it.
void warnOfExpiringItems() {
    constexpr int kProtectionEnds = 7;
    constexpr int kFirstVanishing = 9;
    // Called once the upgrade has been accepted, while the stored level is still the old one, so
    // `next` is the level that the running job leads to. From level 6 it is 7 and the protection
    // text appears; from 7 it is 8 and nothing does; from 8 it is 9, and the text depends on the
    // items held.
    const int next = getBuildLevel(building::Headquarters) + 1;
    const auto use = [next] {
        // The job may have ended while the dialog stood open, and then there is nothing left to
        // speed up.
        if (!constructionOn(kHeadquartersPlot)) return;
        next == kProtectionEnds ? yunClose(SceneKind::World) : offerSpeedUp(kHeadquartersPlot);
    };
    std::string text;
    if (next == kProtectionEnds) {
        text = langString("司令部达到7级时，你将失去新手保护\n状态，新手迁徙道具也将消失。");
    } else if (next >= kFirstVanishing && holdsSpeedUpVanishingAt(next)) {
        text = langString("您有可以使用的道具即将过期.\n是否现在就使用?");
    } else {
        return;
    }
    dialogs().onShowSure(dialogs().node(), {.title = langString("道具即将过期"),
                                            .text = std::move(text),
                                            .onConfirm = use,
                                            .look = SureLook::Warning,
                                            .buttons = SureButtons::Offer,
                                            .offerLabel = langString("使用")});
}

}  // namespace

bool upgradeLayer::refusesAtMaximum() const {
    if (isAtMaximum()) tip("已经是最高等级");
    return isAtMaximum();
}

// Starts the work with a builder, or explains why it can't start. The builder is claimed first, so
// a busy queue is reported even for a building at its highest level.
void upgradeLayer::onNormal() {
    const auto builder = claimBuilder();
    if (!builder || refusesAtMaximum()) return;

    const bool isNew = _type == Form::NewBuilding;
    const auto unmet = firstUnmet(shownLevel());
    // A missing building or technology can't be bought, so these two end in a tip. The bank's
    // missing item leads to the shop, and whatever else is unmet can be paid for in the dialog
    // below.
    if (unmet == RowKind::Building) return tip("前提建筑尚未修建完成");
    if (unmet == RowKind::Tec) return tip("前提科技尚未研究完成");
    if (unmet == RowKind::Item && _bid == building::Bank) return offerGoldBars();
    if (unmet) {
        const auto action = isNew ? BuildingActionCode::BuyAndBuild : BuildingActionCode::BuyAndUpgrade;
        // Holds copies of the plot and building, so the request stays the one that was offered
        // even if the screen has moved to another plot by the time it is confirmed.
        const auto buildRes = [action, pos = _pos, bid = _bid] { send(buildingActionRequest(action, pos, bid)); };
        return dialogs().onShowBuyRes(*this, *builder, _bid, _level + 1LL, buildRes);
    }
    // Reached only when nothing is missing; the buying path above sends its request without
    // telling the lessons.
    Lessons::upgradeSent(*builder);
    send(buildingActionRequest(isNew ? BuildingActionCode::Build : BuildingActionCode::Upgrade, _pos, _bid));
}

// The server charges whatever is missing, and refuses what gold cannot buy.
void upgradeLayer::onGold() {
    // No builder is claimed here, unlike in `onNormal`, so a busy queue does not stop an instant
    // finish.
    if (refusesAtMaximum()) return;
    const BuildingLevelRow& level = shownLevel();
    // The bank's item is checked before sending: with 5 needed and 3 held, the gold bar offer
    // opens and no request goes out.
    if (_bid == building::Bank && getToolsCount(level.tid) < level.tcount) return offerGoldBars();
    const auto action = _type == Form::NewBuilding ? BuildingActionCode::BuildNow : BuildingActionCode::UpgradeNow;
    send(buildingActionRequest(action, _pos, _bid));
}

void upgradeLayer::onRemove() {
    // Demolition needs a free builder as well, and the busy warning comes before the check that
    // the building may be removed at all.
    if (!claimBuilder()) return;
    if (!dd.cfgBuilding[_bid].removeable) return tip("您不能拆除该建筑");
    dialogs().onShowRemove(_pos);
}

void upgradeLayer::onGoldSpeed() {
    offerSpeedUp(_pos);
}

void upgradeLayer::onFree() {
    sendQueueAction(QueueActionCode::Free, _pos);
}

void upgradeLayer::onUnionHelp() {
    send(unionHelpRequest(getQueType(_pos)));
}

void upgradeLayer::onStop() {
    // Level 0 means that the first construction is still running, and that one can't be cancelled.
    if (_level == 0) return tip("不能取消本次升级");
    dialogs().onShowSure(dialogs().node(),
                         {.title = langString("建造取消确认"),
                          .text = langString("您确认要取消本次操作吗？\n取消建造不会返还任何资源"),
                          .onConfirm = [pos = _pos] { sendQueueAction(QueueActionCode::Cancel, pos); },
                          .look = SureLook::Warning});
}

void upgradeLayer::onChange(RowKind kind, int id) {
    // Technology leads to the list at the highest research building, and a building requirement to
    // that building's own upgrade screen.
    if (kind == RowKind::Tec) return onShowBuildsList(plotOf(building::Research));
    if (kind == RowKind::Building) return _menu.jumpToUpgrade(id, plotOf(id));
    // The kind's number is passed on as the item `showtype`, so the values of `RowKind` have to
    // stay in step with that column.
    dialogs().onShowMulTools(*this, {.showtype = int(kind)});
}

void upgradeLayer::onBuilding(const BuildingActionResult& result) {
    using enum BuildingActionCode;
    if (result.code != 0) return showRefusal(result.code);
    // Instant results and `Demolish` keep the screen open and redraw it, while `DemolishNow` goes
    // back. The default covers the actions that start a timed job, after which the player is led
    // to the queue.
    switch (result.action) {
        case BuildNow:
        case UpgradeNow: showUpLevelEffect(); break;
        case Demolish: _menu.markPlotEmpty(); break;
        case DemolishNow: _menu.markPlotEmpty(); return _menu.goBack();
        default: return leaveForQueuePanel();
    }
    onUpdateView();
}

void upgradeLayer::leaveForQueuePanel() {
    playSound("b001");
    buildingMenuHost().closeBuilds();
    // `_pos` outlives the closing of the menu, so it can still be used here. The mark is set
    // before the panel is brought up, because the panel goes by it.
    markIfAlreadyFree(_pos);
    hudElement<QueuePanel>().selectQue(QueuePanel::kBuilders);
    if (_pos == kHeadquartersPlot) warnOfExpiringItems();
}

}  // namespace qelt
