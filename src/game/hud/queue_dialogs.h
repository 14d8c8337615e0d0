// The dialogs about a running queue, for the screens that start jobs.
#pragma once

#include <functional>

#include "state/enums.h"

namespace qelt {

class Node;

// Ask before starting a job, and when the queue is taken show the busy-queue warning instead.
bool haveSameQue(QueueType type);
void onShowSameQue(QueueType type);

// The speed-up dialog. `onPaid` runs when the player confirms its gold price and holds that much, while `owner` lives
// and its screen is open (`keptBy`).
void onShowBuyTime(Node& owner, QueueType type, std::function<void()> onPaid);
bool isSpeedUpShowing();  // false while there is no HUD

}  // namespace qelt
