/*
 * Keeps the job queues in `dd.mylists` in step with the server and settles what a job leaves
 * behind. News comes by push and in the answers to the player's queue actions, and both lead to
 * the same `finish`. The stored row decides who settles a job: whichever message removes it
 * applies the result, and a later one finds nothing to do.
 */
#include "message/city/queues.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/job_fields.h"
#include "message/request.h"
#include "protocol/construction.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

QueueJob jobOf(const JobRow& row) {
    return {row.type, row.param1, row.param2, row.param3, row.param4};
}

// Deletes the job's row and takes its parameters. False when another message has ended the job already.
bool takeRow(QueueJob& job) {
    // Without this check a job ended by both an answer and a push would count twice, adding 50
    // trained soldiers as 100.
    const auto row = dd.mylists.findRow("type", job.type);
    if (!row) return false;
    // The stored parameters replace those from the message, and they are copied before the row is
    // removed.
    job = {job.type, row["param1"], row["param2"], row["param3"], row["param4"]};
    return dd.mylists.removeRow("type", job.type);
}

// Gives the building's id.
int settleBuilding(Long pos, Long level) {
    return dd.mybuilds.findRow("pos", pos).set("level", level).set("state", 0).as<int>("bid");
}

// For construction, `param1` is the plot, `param2` the kind of work, `param3` the level before and
// `param4` the level after. Raising a building from 3 to 4 thus settles it at 4.
void finishConstruction(QueueJob& job) {
    if (Construction(job.param2) == Construction::Demolition) return removeBuilding(job.param1);
    job.bid = settleBuilding(job.param1, job.param4);
    if (job.bid == building::Headquarters) dd.myinfo.set("level", job.param4);
}

void finish(QueueJob& job) {
    if (!takeRow(job)) return;
    switch (job.type) {
        case queue::Build:
        case queue::SecondBuild: finishConstruction(job); break;
        case queue::Training:
        case queue::Siege:
        // Here `param2` is a number of units to add: 200 soldiers and a job of 50 make 250.
        case queue::Heal: dd.soliders.upsert("soldierid", job.param1).add("count", job.param2); break;
        case queue::Wall: dd.myWall.upsert("wallid", job.param1).add("count", job.param2); break;
        case queue::Research: dd.myTec.upsert("tec_id", job.param1).set("lv", job.param4); break;
        default: break;
    }
}

// Puts back the level from before the job. An upgrade from 3 to 4 returns to 3, and a `param3` of
// 0 means that the building was new, so its plot is cleared. Training, healing and wall jobs only
// lose their row here.
void cancel(QueueJob& job) {
    if (!takeRow(job)) return;
    if (job.type == queue::Research) dd.myTec.findRow("tec_id", job.param1).set("lv", job.param3);
    if (!isConstruction(job.type)) return;
    if (job.param3 == 0) return removeBuilding(job.param1);
    job.bid = settleBuilding(job.param1, job.param3);
}

QueuePush notify_SNQueueInfo(Message& m) {
    m.skip();
    const auto changed = decode<QueueChanged>(m);
    const auto reason = changed.reason;
    const JobRow row{changed.job};
    const Count power = changed.power;

    QueuePush push{jobOf(row), reason};
    if (reason == QueueReason::Set) row.writeTo(dd.mylists.upsert("type", row.type));
    // `finish` writes through the reference, so the push handed on carries the stored parameters
    // and, for a raised building, its `bid`.
    if (reason == QueueReason::Finished) finish(push);
    dd.myinfo.set("power", power);
    return push;
}

QueueActionResult onQueueAction(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {{}, code};
    const auto acted = decode<QueueActed>(m);
    const auto action = acted.action;
    const JobRow row{acted.job};
    QueueActionResult result{jobOf(row), code, action, row.start, acted.powerGained, acted.param};

    dd.gold(acted.gold);
    ItemCount{acted.item}.apply();
    if (action == QueueActionCode::Cancel) {
        cancel(result);
    } else if (row.start == 0) {
        // A start of 0 in the answer means that the job is over, as when it was sped up to its
        // end. Otherwise the row takes the job's new times.
        finish(result);
    } else {
        row.writeTo(dd.mylists.findRow("type", row.type));
    }
    return result;
}

}  // namespace

bool QueueJob::raisesBuilding() const {
    // The queue type is tested first because `param2` names a kind of work only for construction;
    // for training it is a count.
    return isConstruction(type) && Construction(param2) == Construction::Raise;
}

Message queueActionRequest(QueueActionCode action, Long param, QueueType type) {
    return request(kQueueAction, {action, param, type});
}

void addQueueListeners() {
    qz.net->addEventListener(Qmb_notify_SNQueueInfo, notify_SNQueueInfo);
    qz.net->addEventListener(Qmb_Queue_QueueAction, onQueueAction);
}

}  // namespace qelt
