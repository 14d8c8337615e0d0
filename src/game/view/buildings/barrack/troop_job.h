// What sets the four jobs of the troop buildings apart on the screen: their words, sounds and requests.
#pragma once

#include "state/action_codes.h"
#include "state/rules/training.h"

namespace qelt {

// The texts are source texts; those about the queue take the count and the kind's name.
struct TroopJob {
    QueueType type;
    const char* start;
    const char* dismiss;
    const char* running;
    const char* finished;
    const char* justFinished;  // while the player is looking
    const char* speedUp;
    const char* collect;

    const char* startSound = nullptr;
    const char* nowSound = nullptr;
    int doneSound = 0;
    int collectSound = 0;
    int goldFinishSound = 0;
    int figures = 0;  // that walk out when an order is finished at once
};

const TroopJob& troopJobOf(int bid);
// Sends it, with its sound.
void sendOrder(const TroopJob& job, TroopAction action, Id kind, Count count);

}  // namespace qelt
