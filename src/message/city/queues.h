// How the rows of `mylists` change and end. A job's result is applied by whichever message deletes its row.
#pragma once

#include "native/message.h"
#include "native/reply.h"
#include "protocol/construction.h"
#include "protocol/pushes.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

// Once a job has ended, the parameters are those that its row held.
struct QueueJob {
    QueueType type{};
    Long param1 = 0;  // the plot, technology or soldier
    Long param2 = 0;  // a `Construction`, or the number of soldiers
    Long param3 = 0;  // the level before; of soldiers, 1 when they wait to be collected
    Long param4 = 0;  // the level after
    int bid = 0;      // of a construction that ended and left a building standing

    // A building or upgrade, as opposed to a demolition or any other job.
    bool raisesBuilding() const;
};

struct QueuePush : QueueJob {
    QueueReason reason{};
};

struct QueueActionResult : QueueJob {
    Code code;  // unless it is ok, nothing else is set
    QueueActionCode action{};
    Long start = 0;   // 0 when the job has ended
    Count power = 0;  // that the action added
    Long param = 0;   // the request's
};

inline constexpr Reply<QueuePush> Qmb_notify_SNQueueInfo{kQueuePush};
inline constexpr Reply<QueueActionResult> Qmb_Queue_QueueAction{kQueueAction.reply()};

// `param` is the speed-up item, or the plot that collected soldiers come out of; otherwise 0.
Message queueActionRequest(QueueActionCode action, Long param, QueueType type);

void addQueueListeners();

}  // namespace qelt
