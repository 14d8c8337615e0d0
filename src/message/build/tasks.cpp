/*
 * Claims tasks and gold tasks, and lists the gold tasks' progress. A claimed task's reply carries
 * the row that takes its place in dd, and a new main task may also unlock achievements in the
 * phone's game service. The gold task list is only handed back in the result, not stored.
 */
#include "message/build/tasks.h"

#include "framework/net_layer.h"
#include "framework/platform.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/log.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr int kFirstVersionWithAchievements = 1220;
constexpr Id kLastChainedGoldTask = 700;  // the others have no successor

// The ids are those of the game's entry in the phone's game service.
struct Achievement {
    const char* id;
    std::string_view line;
    Id afterTask;
};
// Each is earned once its line has moved past `afterTask`. With "builds" at 1001000, the settler
// (1000500) and the builder (1000600) are unlocked, but not yet the foreman (1001100).
constexpr Achievement kAchievements[]{
    {"achievement_foreman", "builds", 1001100},   {"achievement_architect", "builds", 1004900},
    {"achievement_settler", "builds", 1000500},   {"achievement_builder", "builds", 1000600},
    {"achievement_recruiter", "others", 4000500},
};

void unlockAchievements() {
    if (qz.platform == qz.kPlatformIos || qz.apk_version < kFirstVersionWithAchievements) return;
    if (!platform_isConnectGPG()) return;
    for (const Achievement& achievement : kAchievements) {
        // The comparison is strict because the line holds the current task: at 1000600 itself that
        // task is still open. Nothing is remembered here, so achievements already passed are sent
        // again on each call.
        if (dd.myTasks[achievement.line] > achievement.afterTask) platform_unlockAchievement(achievement.id);
    }
}

Code onTaskNewBie(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) {
        cclog("task error: {}", errorCode(code));
        return code;
    }
    const NetTable tasks = m.getRow(tables::myTasks());
    // The row must be stored before unlockAchievements, which reads the lines from dd.myTasks.
    dd.myTasks.row(1).assign(tasks.row(1));
    unlockAchievements();
    return code;
}

GoldTaskList onGetTaskGoldLists(Message& m) {
    GoldTaskList result{m.getCode()};
    if (!result.code.ok()) return result;
    for (int left = m.getCount(); left > 0; --left) {
        GoldTask& task = result.tasks[m.getLong()];
        m.read(task.state, task.starttime, task.endtime, task.progress1, task.progress2, task.progress3);
        // Passes over the unused rest of the entry; without it the next getLong would not land on
        // the following task's id.
        m.skip(5);
    }
    return result;
}

GoldTaskResult onGetTaskGold(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    NetTable next = m.getRow(tables::myGoldTasks());
    const Id claimed = m.getLong();

    // A task above 700 has no successor, so the row is turned into the claimed task itself: 701
    // stays as 701, marked Claimed. For 700 or less the row is left as sent.
    if (claimed > kLastChainedGoldTask) next.set("id", claimed).set("state", GoldTaskState::Claimed);
    // The row is found by the claimed id and then overwritten, id included, so a successor takes
    // the old task's place instead of being added beside it.
    dd.myGoldTasks.upsert("id", claimed).assign(next.row(1));
    return {code, next["id"]};
}

}  // namespace

Message claimTaskRequest(int group) {
    return request(kClaimTask, {group});
}

Message goldTasksRequest() {
    return request(kGoldTasks);
}

Message claimGoldTaskRequest(Id task) {
    return request(kClaimGoldTask, {task});
}

void addTaskListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_task_take_bonus, onTaskNewBie);
    net.addEventListener(Qmb_getTaskGoldLists, onGetTaskGoldLists);
    net.addEventListener(Qmb_getTaskGold, onGetTaskGold);
}

}  // namespace qelt
