/*
 * Fills the detail panel from one slot of dd.myTasks and the config row of the task in it.
 * initInfo copies what the panel needs into its fields, and the rewards and the button are then
 * drawn from these copies. Which slot is shown comes from the task list's flag, or is the first
 * when no list is there. The button follows the task's link while the task is under way and claims
 * it once done; taskLayer hears the claim's reply and calls initMethods to draw the panel again.
 */
#include "game/view/task/task_info_layer.h"

#include "framework/popups.h"
#include "framework/screens/items.h"
#include "game/city/open_plot.h"
#include "game/kit/gifts.h"
#include "game/view/task/task_layer.h"
#include "state/config/ids.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// A reward's tip points 70 right of and 120 above the reward's corner, from a tenth of its width when that corner
// stands near the edges.
constexpr float kBalloonLeftEdge = 150, kBalloonSideLean = 0.1F;
constexpr Vec2 kTipFromCorner{70, 120};
constexpr float kGoldIconScale = 1.2F, kGoldIconShift = 7;

}  // namespace

void taskInfoLayer::onCreate() {
    setPanelName("taskInfo");
    onTap("go", [this] { onBottom(); });
    explainGifts(*this, child<GiftRow>("rewards/items"), child<Widget>("catcher"), kBalloonLeftEdge, kTipFromCorner,
                 kBalloonSideLean, true);
}

void taskInfoLayer::onShowTaskInfo() {
    show("tips", false);
    initMethods();
}

void taskInfoLayer::onEnd() {
    child<GiftRow>("rewards/items").setGifts({});
    child("rewards/resources").removeAllChildren();
}

// initInfo must come first: it sets _rewards for initGifts and state for initBottomBtn.
void taskInfoLayer::initMethods() {
    initInfo();
    initGifts();
    initBottomBtn();
}

void taskInfoLayer::initInfo() {
    auto* list = pop.getDialog<taskLayer>(screen::task);
    task_widget = list ? Handle<taskLayer>(*list) : nullptr;
    _fromList = bool(task_widget);
    // taskLayer::openDetail sets flag before it opens this panel, so the slot is already right
    // here.
    _type = task_widget ? task_widget->flag : 1;
    const TaskSlot& slot = taskSlot(_type);
    tid = dd.myTasks[slot.task];
    state = dd.myTasks.as<int>(slot.state);
    progress = dd.myTasks[slot.progress];

    const BaseTaskRow row = baseTask(qz.dbmanager, tid);
    // This is the kind of the task by its config, which picks icon, title and colours. It is
    // separate from _type, the slot number, which is what a claim sends.
    const Long type = row.type;
    setPicture("icon", taskIcon(type));
    setText("name", taskTitle(type));
    child("name").setColor(type == 1 ? Color{255, 228, 0} : palette::kText);
    setText("desc", taskText(row));
    child("desc").setColor(type == 1 ? palette::kText : palette::kMuted);
    showTaskProgress(child<Widget>("progress"), TaskState(state), progress, row.value2);
    linkid = row.link;
    _rewards = giftPack(row.rew);
}

// Resources are listed first, one to a row, and the items follow in a row of their own.
void taskInfoLayer::initGifts() {
    auto& resources = child<Widget>("rewards/resources");
    // initMethods runs again after a claim, so the lines of the last drawing are removed before
    // new ones are cloned.
    resources.removeAllChildren();
    std::vector<Gift> items;
    for (const Gift& gift : _rewards) {
        if (gift.kind == GiftKind::Item) {
            items.push_back(gift);
            continue;
        }
        Widget& line = resources.addClone(child<Widget>("resource"));
        line.setPicture("iconBox/icon", getGiftsIcon(gift.kind, gift.id));
        if (gift.kind == GiftKind::Gold) {
            // Gold's coin is drawn a fifth larger than the other resources', 7 to the left of their middle.
            auto& icon = line.child<Widget>("iconBox/icon");
            icon.setScale(kGoldIconScale);
            Placement moved = icon.placement();
            // The centre is given from the box's left edge: in a box 100 wide the coin's centre
            // comes to 50 - 7 = 43.
            moved.across.centre = Length{icon.parent()->size().width / 2 - kGoldIconShift};
            icon.setPlacement(moved);
        }
        line.setText("name", getGiftsTips(gift.kind, gift.id, gift.count).name);
        line.setText("count", getFormatMoney(gift.count));
    }
    auto& row = child<GiftRow>("rewards/items");
    row.setGifts(items);
    // The counts are written after setGifts, on the slots that belong to the new gifts.
    for (GiftSlot* slot : row.slots()) slot->setText("count", countText(slot->gift().count));
}

void taskInfoLayer::initBottomBtn() {
    auto& button = child<Widget>("go");
    const auto shown = TaskState(state);
    button.setText(langString(shown == TaskState::Doing ? "前往" : shown == TaskState::Done ? "领奖" : "已完成"));
    // The button can be tapped while there is a task to go to or a reward to claim; only the
    // claimed state disables it.
    button.setActive(shown != TaskState::Claimed);
    button.setSkin(shown == TaskState::Done ? "green" : "blue");
}

void taskInfoLayer::onBottom() {
    switch (TaskState(state)) {
        case TaskState::Doing: {
            // The link is copied before close(), and goToTask is static, so nothing of the panel
            // is needed once it has closed.
            const int link = linkid;
            close();
            return goToTask(link);
        }
        case TaskState::Done:
            // The claim is sent only when the panel was opened over the list, because it is
            // taskLayer that listens for the reply and refreshes both.
            if (_fromList) taskLayer::clientToServer(_type);
            return;
        case TaskState::Claimed: return;
    }
}

// Unlike the shared links, this opens the building menu at once, wherever the player is.
void taskInfoLayer::goToTask(int linkid) {
    const auto link = findTaskLink(linkid);
    // An unknown link ends here, before the task list is closed, so the list stays open.
    if (!link) return;
    pop.onClosePopDialog(screen::task);
    switch (link->type) {
        case 1:
            // Here param1 chooses the flag handed to the building menu, false for 1 and true for
            // 2; any other value opens nothing.
            if (link->param1 == 1) commonEntry(link->id, false, 0);
            if (link->param1 == 2) commonEntry(link->id, true, 0);
            return;
        case 2: return openAllianceLink(*link);
        case 3:
        case 4: return goToScene(*link);
        case 5: pop.onShowPopDialog(screen::lottery); return;
        case 6: return commonEntry(building::Research, false, link->id);
        case 7:
            // commonEntry does nothing when the player has no such building, so that case is
            // caught first and left to the shared links.
            if (dd.mybuilds.empty() || !firstBuildingOf(link->id)) return followTaskLink({.linkid = linkid});
            return commonEntry(link->id, false, link->param1);
        case 8: return followTaskLink({.linkid = linkid});
        default: return;
    }
}

void taskInfoLayer::commonEntry(int bid, bool show, int param) {
    // Without a building of that kind no menu opens, and the caller is not told.
    if (const auto pos = firstBuildingOf(bid)) onShowBuildsList(*pos, show, param);
}

}  // namespace qelt
