// What the buttons of the queue panel and of the busy-queue warning do to a queue's job.
#pragma once

#include "state/enums.h"

namespace qelt {

void onGoldSpeed(QueueType type);
// Also closes the panel, unless another job can be finished for free.
void onFree(QueueType type);
void onUnionHelp(QueueType type);
// Collects what is ready; otherwise nothing.
void onFinish(QueueType type);
// Cancels the job; a construction, once the player has confirmed it. What is ready is not cancelled.
void onStop(QueueType type);

// Goes to the building behind the queue, collects what is ready, or finds an idle builder something to do.
// From another scene it goes to the city first.
void onGoAction(QueueType type);

}  // namespace qelt
