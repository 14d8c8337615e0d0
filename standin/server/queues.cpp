/*
 * Keeps a player's timed jobs as rows of `mylists`, at most one for each type. A job is started by
 * writing its row and ended by taking the row out and running the hook registered for its type.
 * Pushes carry the row and the player's power, worked out afresh.
 */
#include "standin/server/queues.h"
#include "protocol/pushes.h"

#include "standin/server/server.h"

namespace qelt::server {
namespace {

void push(Player& player, QueueReason reason, ConstTableRow job) {
    player.push(kQueuePush, {.reason = reason, .job = queueRecord(job), .power = player.power()});
}

}  // namespace

QueueRecord queueRecord(ConstTableRow job) {
    if (!job) throw Error("no job to write");
    return {QueueType(job["type"]), job["start"],  job["end"],   job["param1"],
            job["param2"],          job["param3"], job["param4"]};
}

TableRow startQueue(Player& player, Long type, Seconds duration, std::array<Long, 4> params) {
    // Checked before the upsert, which would otherwise overwrite the running job of that type.
    require(!player.mylists.findRow("type", type), code::kQueueBusy);
    const Seconds now = player.server.now();
    const TableRow job = player.mylists.upsert("type", type).set("start", now).set("end", now + duration);
    return job.set("param1", params[0]).set("param2", params[1]).set("param3", params[2]).set("param4", params[3]);
}

void pushQueue(Player& player, ConstTableRow job) {
    push(player, QueueReason::Set, job);
}

void finishQueue(Player& player, Long type, Announce announce) {
    // The copy keeps the job's row readable for the hook and the push after the live row is gone.
    const NetTable before = player.mylists;
    const ConstTableRow job = before.findRow("type", type);
    if (!job) return;
    // Removed before the hook runs, so that the hook can start another job of the same type
    // without being refused as busy.
    player.mylists.removeRow("type", type);
    const auto& appliers = player.server.hooks().queueDone;
    if (const auto apply = appliers.find(type); apply != appliers.end()) apply->second(player, job);
    // Pushed after the hook, so that the power sent counts what the job brought.
    if (announce == Announce::ByPush) push(player, QueueReason::Finished, job);
}

}  // namespace qelt::server
