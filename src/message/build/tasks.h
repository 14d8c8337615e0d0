// Claiming the rewards of main tasks and gold tasks.
#pragma once

#include <map>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"

namespace qelt {

enum class GoldTaskState { Running = 0, Done = 1, Claimed = 2 };

struct GoldTask {
    GoldTaskState state{};
    Seconds starttime = 0, endtime = 0;
    Count progress1 = 0, progress2 = 0, progress3 = 0;
};

struct GoldTaskList {
    Code code;
    std::map<Id, GoldTask> tasks;
};

struct GoldTaskResult {
    Code code;
    Id task = 0;  // the one that now has the claimed task's row
};

inline constexpr Reply<Code> Qmb_task_take_bonus{kClaimTask.reply()};
inline constexpr Reply<GoldTaskList> Qmb_getTaskGoldLists{kGoldTasks.reply()};
inline constexpr Reply<GoldTaskResult> Qmb_getTaskGold{kClaimGoldTask.reply()};

Message claimTaskRequest(int group);  // 1 buildings, 2 technology, 3 heroes, 4 others
Message goldTasksRequest();
Message claimGoldTaskRequest(Id task);

void addTaskListeners();

}  // namespace qelt
