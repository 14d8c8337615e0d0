// A player's timed jobs, the rows of `mylists`. features/jobs.cpp ends them when their time is up.
#pragma once

#include <array>

#include "protocol/jobs.h"
#include "standin/server/player.h"

namespace qelt::server {

// Refuses the request when a job of that type is running. Nothing is pushed: the replies carry the new row.
TableRow startQueue(Player& player, Long type, Seconds duration, std::array<Long, 4> params = {});

// The row as replies carry it; a row that is not there is refused as a bug, as the codec refuses it.
QueueRecord queueRecord(ConstTableRow job);

// Tells the client of a row that is new or has changed.
void pushQueue(Player& player, ConstTableRow job);

// Whether a push tells of a job's end, or the caller's reply does.
enum class Announce { ByPush, ByReply };

// The VIP period, the row of type 12 that the second builder works by: started, or lengthened while it runs.
TableRow lengthenVipPeriod(Player& player, Seconds seconds);

// Removes the job, if there is one, and does what `Server::onQueueDone` has for its type.
void finishQueue(Player& player, Long type, Announce announce);

}  // namespace qelt::server
