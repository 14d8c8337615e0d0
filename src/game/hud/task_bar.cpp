/*
 * Shows one recommended task over the HUD's bottom bar and reacts to a tap on it. Each refresh
 * picks the task out of `dd.myTasks`, notes in `_hasTask` whether there is one, then writes its
 * text, sizes the plate and switches the marks. Refreshes come from two server events and from
 * entering the city. A tap puts the arrow away, then either sends the claim for a finished task or
 * opens the task screen. The next refresh that finds a task may bring the arrow back.
 */
#include "game/hud/task_bar.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/hud.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/tutorial.h"
#include "game/city/city_layer.h"
#include "game/city/collection.h"
#include "game/guide/lessons.h"
#include "message/build/tasks.h"
#include "message/global_message.h"
#include "state/config/task_queries.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr Tag kClaimMark = 1;
constexpr Tag kDoingMark = 2;
constexpr Tag kAdvisorMarker = 999;
constexpr Tag kArrow = 199;  // and its z-order
constexpr Tag kBounce = 99;

// Level 5 itself still gets the arrow; above it there is none, whatever the tutorial allows.
constexpr int kLastArrowLevel = 5;

// The columns of `myTasks` for the task groups 1 to 4.
struct TaskGroup {
    int number;
    std::string_view task;
    std::string_view state;
};
// `getRecommendTaskID` fills its array in this order, and `groupNumbered` falls back on the last
// row, so a reordering changes both.
constexpr TaskGroup kGroups[]{
    {1, "builds", "buildsState"}, {2, "tec", "tecState"}, {3, "heros", "herosState"}, {4, "others", "othersState"}};

// An unknown number yields the last group, so the returned reference is valid for any input.
const TaskGroup& groupNumbered(int number) {
    for (const TaskGroup& group : kGroups) {
        if (group.number == number) return group;
    }
    return kGroups[std::size(kGroups) - 1];
}

// Compares the task's id with the current task of each group; null when no column holds it.
const TaskGroup* groupHolding(int task) {
    for (const TaskGroup& group : kGroups) {
        if (dd.myTasks[group.task] == task) return &group;
    }
    return nullptr;
}

// Only a state of 1 counts as claimable; any other value is shown as still to be done.
bool isClaimable(const TaskGroup& group) {
    return dd.myTasks[group.state] == 1;
}

bool isBarUnlocked() {
    return Lessons::showsTaskBar();
}

bool mayShowArrow() {
    return Lessons::mayPointAtTask() && dd.myinfo["level"] <= kLastArrowLevel;
}

void addMark(Node& holder, Tag tag, std::string_view animation) {
    const auto mark = makeNode<Skeleton>("images/city/effect/whgth");
    mark->setPosition(holder.size().centre());
    mark->loop(animation);
    holder.addChild(mark, 0, tag);
}

}  // namespace

void TaskBar::onCreate() {
    for (const char* name : {"icon", "tips"}) onTap(name, [this] { onCompleteTask(); });
    // Both marks are made here once and loop from then on; `showState` only switches which of them
    // is visible.
    addMark(child("icon/doing"), kClaimMark, "jiaorenwu_animation");
    addMark(child("icon/doing"), kDoingMark, "jierenwu_animation");
}

void TaskBar::initEvent() {
    keep(qz.net->registerEvent(Qmb_task_take_bonus, [this](Code code) {
        // A refusal is reported to the lessons first, but the bar is refreshed either way, which
        // can also bring back the arrow that the tap put away.
        if (!code.ok()) Lessons::claimRefused();
        onUpdateTask();
    }));
    keep(qz.net->registerEvent(Qmb_notify_SNTaskNewbie, [this] { onUpdateTask(); }));
}

void TaskBar::onShow(SceneKind scene, bool) {
    if (scene == SceneKind::City) updateTask();
}

// Empty when the task table is empty or the lookup finds nothing; callers must handle both as "no
// task".
std::optional<RecommendedTask> TaskBar::getRecommendTaskID() {
    if (dd.myTasks.empty()) return std::nullopt;
    std::array<Long, std::size(kGroups)> current{};
    for (std::size_t n = 0; n < current.size(); ++n) current[n] = dd.myTasks[kGroups[n].task];
    const auto found = firstTaskOf(qz.dbmanager, current);
    if (!found) return std::nullopt;
    return RecommendedTask{.group = found->type, .id = found->taskid};
}

// Server events may come while no scene HUD stands, and are then dropped. The tutorial is checked
// last, when the bar already shows the new task.
void TaskBar::onUpdateTask() {
    if (!sceneHud()) return;
    updateTask();
    tutorial().GuideCheck();
}

void TaskBar::updateTask() {
    const auto task = getRecommendTaskID();
    // Must be set before `checkGuide`, which reads it to decide whether the bar shows. Without a
    // task the bar is hidden and its old text is left as it was.
    _hasTask = task.has_value();
    checkGuide();
    if (!task) return;

    const BaseTaskRow row = baseTask(qz.dbmanager, task->id);
    const std::string text = taskText(row);
    setText("tips", text);
    // Measured as it would stand unshrunk: the plate makes the room for it.
    constexpr float kPlate = 260, kRoomOnPlate = 200;
    const float width = measureText({.runs = {{.text = text}}, .style = child<Label>("tips/label").style()}).width;
    // A text 250 wide gives a plate of 260 + (250 - 200) = 310; one of 200 or less leaves the
    // plate at 260.
    child<Widget>("tips").setWidth(kPlate + std::max(0.0F, width - kRoomOnPlate));
    showState(isClaimable(groupNumbered(task->group)));
    // Comes after the width is set, because an arrow that starts to bounce takes its place from
    // the plate's bounds.
    showTaskArrow(true);
}

void TaskBar::addAdvisorMarker() {
    Node& icon = child("icon");
    // The tagged child is itself the record that this was done, so a second call changes neither
    // the ring nor the picture.
    if (icon.findChild(kAdvisorMarker)) return;
    const auto marker = makeNode<Skeleton>("images/guide/Xinshouyindao");
    marker->setAnchor({0.5F, 0.5F});
    marker->setPosition(icon.size().centre());
    marker->setScale(0.4F);
    marker->loop("XSYD4_animation");
    icon.addChild(marker, 1, kAdvisorMarker);
    setPicture("icon/back", "images/icon/task/vicky.png");
}

// Relies on the `_hasTask` of the last `updateTask`; called alone, it only takes up a change in
// what the lessons have unlocked.
void TaskBar::checkGuide() {
    setVisible(_hasTask && isBarUnlocked());
}

// The description's middle stands so high on the plate.
void TaskBar::showState(bool claimable) {
    constexpr float kFadeSeconds = 0.6F;
    constexpr float kTextAlone = 47, kTextOverMarker = 57;
    child("icon/doing").child(kClaimMark).setVisible(claimable);
    child("icon/doing").child(kDoingMark).setVisible(!claimable);
    show("tips/cando", claimable);

    Node& marker = child("tips/state");
    Node& text = child("tips/label");
    // Has to be read before the marker's visibility is changed below. Only the step from hidden to
    // claimable is animated; a further refresh during the fade puts marker and text straight at
    // their final state.
    const bool justFinished = claimable && !marker.isVisible();
    const Vec2 textAt{text.position().x, claimable ? kTextOverMarker : kTextAlone};
    // A fade or move from an earlier refresh would otherwise go on and override the values set
    // below.
    marker.stopAllActions();
    text.stopAllActions();
    marker.setVisible(claimable);
    marker.setOpacity(justFinished ? 0 : 255);
    if (justFinished) {
        marker.run(act::fadeIn(kFadeSeconds));
        text.run(act::moveTo(kFadeSeconds, textAt));
    } else {
        text.setPosition(textAt);
    }
}

void TaskBar::onCompleteTask() {
    if (!sceneHud()) return;
    showTaskArrow(false);
    const auto task = getRecommendTaskID();
    if (!task) return;

    // Looked up by id, so that the claim names the group whose column holds this task now. Without
    // such a group, the tap leads to the task screen.
    const TaskGroup* group = groupHolding(task->id);
    if (!group || !isClaimable(*group)) {
        playSound(sound::GoTo);
        pop.onShowPopDialog(screen::task, {.tid = task->id});
        return;
    }
    qz.net->rpc(claimTaskRequest(group->number), Mask::Clear);
    // The display of the rewards needs the city layer; the claim goes out with or without it.
    if (findCity()) showResRews(baseTask(qz.dbmanager, task->id).rew);
}

// Made on first demand and afterwards only hidden, so that later calls find the same sprite by its
// tag.
Node& TaskBar::taskArrow() {
    if (!findChild(kArrow)) {
        const auto arrow = makeNode<Sprite>("images/guide/task_arrow.png");
        arrow->setRotation(90);
        addChild(arrow, kArrow, kArrow);
    }
    return child(kArrow);
}

void TaskBar::showTaskArrow(bool shown) {
    constexpr float kFromPlate = 400 - 260;
    constexpr float kLeap = 80;
    constexpr float kBeat = 0.6F;
    if (!shown || !mayShowArrow()) {
        if (Node* arrow = findChild(kArrow)) {
            // Removes the bounce as well, so the check for `kBounce` fails on the next showing and
            // the arrow is placed and started afresh.
            arrow->stopAllActions();
            arrow->setVisible(false);
        }
        return;
    }
    Node& arrow = taskArrow();
    arrow.setVisible(true);
    // Keeps repeated refreshes from stacking a second bounce on the first or restarting it midway.
    if (arrow.hasActionWithTag(kBounce)) return;
    const Rect plate = child("tips").bounds();
    arrow.setPosition(kFromPlate + plate.width, plate.centre().y);
    // Leaps 80 to the right at once, glides back in 0.6 seconds and rests for another 0.6. The two
    // moves cancel out, so the arrow does not drift over the rounds.
    arrow.run(
        act::forever(act::sequence(act::moveBy(0, {kLeap, 0}), act::moveBy(kBeat, {-kLeap, 0}), act::delay(kBeat))),
        kBounce);
}

}  // namespace qelt
