// The local notifications that tell the player what has finished while the game was not running.
#pragma once

namespace qelt {

// Clears them all and, if the player wants them, schedules them anew for queues, marches and action points.
void addPush();

}  // namespace qelt
