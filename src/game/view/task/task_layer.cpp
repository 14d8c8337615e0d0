/*
 * Draws the four current tasks from dd.myTasks, the first in a box of its own and the others in a
 * list, and sends the claims. A slot number from 1 to 4 runs through all of it: taskSlot turns it
 * into column names, the row's buttons carry it, and a claim sends it. openDetail leaves it in
 * flag for the detail panel to read. The reply to a claim redraws this screen and the detail if it
 * is showing, while the rewards arrive as a separate notice that opens the reward popup.
 */
#include "game/view/task/task_layer.h"

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "game/view/task/task_info_layer.h"
#include "game/view/task/task_links.h"
#include "message/build/tasks.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr int kSlots = 4;
constexpr float kGoldIconScale = 1.2F;

// The entries must stay in the order of their numbers, as taskSlot finds them by number - 1.
constexpr TaskSlot kSlotColumns[kSlots]{{1, "builds", "buildsState", "buildsPro"},
                                        {2, "tec", "tecState", "tecPro"},
                                        {3, "heros", "herosState", "herosPro"},
                                        {4, "others", "othersState", "othersPro"}};

}  // namespace

const TaskSlot& taskSlot(int number) {
    // Numbers outside the range fall to the nearest slot, 0 to the first and 9 to the fourth, so
    // the reference is valid for any input.
    return kSlotColumns[std::clamp(number, 1, kSlots) - 1];
}

std::string taskIcon(Long type) {
    // There are pictures for kinds 1 to 4 only, so a kind of 6 borrows the fourth.
    return fmt::format("images/icon/task/taskIco/img0{}_task.png", std::clamp(type, Long(1), Long(kSlots)));
}

std::string taskTitle(Long type) {
    switch (type) {
        case 1: return langString("推荐任务");
        case 2: return langString("科技");
        case 3: return langString("训练");
        default: return langString("杂项");
    }
}

void showTaskProgress(Widget& bar, TaskState state, Count progress, Count goal) {
    // A finished or claimed task shows a full bar whatever count is stored: 3 of 5 is drawn as 5
    // of 5.
    if (state != TaskState::Doing) progress = goal;
    // A goal of 0 is a fault of the table, and shows an empty bar.
    static_cast<ProgressBar&>(bar).setRatio(double(progress), double(goal));
    bar.setText(partOf(progress, goal));
}

void taskLayer::onCreate() {
    setPanelName("task");
    child<Widget>("box").onTap([this] { openDetail(1); });
    child<Widget>("box").setTouchable(true);
    onTap("box/detail", [this] { openDetail(1); });
    onTap("box/claim", [this] { clientToServer(1); });
    auto& list = child<RowTable>("list");
    list.setRows({.count = [this] { return int(_listed.size()); },
                  .fill =
                      [this](Widget& row, int index) {
                          // The taps capture the slot and not the index, since an index would mean
                          // another task once _listed is rebuilt.
                          const int slot = _listed[std::size_t(index)];
                          row.onTap([this, slot] { openDetail(slot); });
                          row.onTap("detail", [this, slot] { openDetail(slot); });
                          row.onTap("claim", [this, slot] { clientToServer(slot); });
                          fillRow(row, slot);
                      },
                  .fitted = true});
}

bool taskLayer::onShowTask(const TaskArgs& args) {
    // Arguments that name a task or a link are handed to followTaskLink and answered with false;
    // only a call without either gets true, for the list itself.
    if (args.tid || args.linkid) {
        followTaskLink(args);
        return false;
    }
    return true;
}

bool taskLayer::onBefore() {
    // Both listeners last while the screen is open. The first hears the result of a claim, the
    // second the gifts themselves.
    whileOpen(qz.net->registerEvent(Qmb_task_take_bonus, [this](Code code) { onGetTaskInfo(code); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& drops) { popRewardDialog(drops); }));
    getData();
    child<ScrollView>("list").scrollToTop();
    return true;
}

void taskLayer::onEnd() {
    // The button in the bar keeps its selection when another screen is taking this one's place.
    if (!isBeingReplaced()) hudBars().unSelectBtns();
    if (pop.isShowing(screen::reward)) pop.onClosePopDialog(screen::reward);
}

void taskLayer::getData() {
    // With no task data yet the screen is left as it is, and no slot is looked up.
    if (dd.myTasks.empty()) return;
    initUI();
}

// The first slot stands over the list; of the others, those whose task the table has are listed, each in its row.
void taskLayer::initUI() {
    fillRow(child<Widget>("box"), 1);
    _listed.clear();
    for (int slot = 2; slot <= kSlots; ++slot) {
        // With tasks in slots 2 and 4 only, _listed becomes {2, 4} and the list's second row
        // stands for slot 4.
        if (findBaseTask(qz.dbmanager, dd.myTasks[taskSlot(slot).task])) _listed.push_back(slot);
    }
    child<RowTable>("list").refresh();
}

void taskLayer::fillRow(Widget& row, int slot) {
    const TaskSlot& columns = taskSlot(slot);
    const auto found = findBaseTask(qz.dbmanager, dd.myTasks[columns.task]);
    // This matters for the box, which is filled even when slot 1 has no task and then disappears;
    // the list's slots were checked in initUI.
    row.setVisible(found.has_value());
    if (!found) return;
    const BaseTaskRow& task = *found;

    const auto state = TaskState(dd.myTasks[columns.state]);
    row.setPicture("icon", taskIcon(task.type));
    row.setText("title", taskTitle(task.type));
    row.setText("desc", taskText(task));
    showTaskProgress(row.child<Widget>("progress"), state, dd.myTasks[columns.progress], task.value2);

    auto& claim = row.child<Widget>("claim");
    // While the task is under way the claim button is hidden; once claimed it stays in view but
    // cannot be tapped.
    claim.setVisible(state != TaskState::Doing);
    claim.setActive(state == TaskState::Done);
    // The first slot offers the detail beside the claim when done; the others then show the claim
    // alone.
    row.show("detail", state == TaskState::Doing || (state == TaskState::Done && slot == 1));

    if (slot != 1) return;
    // Only the box previews a reward, and of the gifts in rewshow only the first.
    const std::vector<Gift> shown = giftPack(task.rewshow);
    row.show("rew", !shown.empty());
    if (shown.empty()) return;
    row.setPicture("rew/icon", getGiftsIcon(shown[0].kind, shown[0].id));
    row.child("rew/icon").setScale(shown[0].kind == GiftKind::Gold ? kGoldIconScale : 1);  // gold's coin a fifth larger
    row.setText("rew/count", fmt::format("+{}", getFormatMoney(shown[0].count)));
}

void taskLayer::openDetail(int slot) {
    // Must be set before the popup opens, as taskInfoLayer reads it while filling itself.
    flag = slot;
    pop.onShowPopDialog(screen::taskInfo);
    playSound(sound::Pick);
}

void taskLayer::clientToServer(int slot) {
    // The server is told the slot, not the task's id. No member is used, so the detail panel can
    // call this without a taskLayer at hand.
    qz.net->rpc(claimTaskRequest(slot), Mask::Clear);
}

void taskLayer::onGetTaskInfo(Code code) {
    // A refused claim changes nothing on screen. Otherwise the list is redrawn, and an open detail
    // too, so that its button does not go on offering the claim.
    if (refuse(code)) return;
    getData();
    if (auto* detail = pop.getShowing<taskInfoLayer>(screen::taskInfo)) detail->initMethods();
}

void taskLayer::popRewardDialog(const Drops& drops) {
    // The notice can carry gifts from other sources, which are ignored here, and an empty one
    // would open an empty popup.
    if (drops.gifts.empty() || drops.from != DropSource::Task) return;
    pop.onShowPopDialog(screen::reward, {.gifts = drops.gifts});
}

}  // namespace qelt
