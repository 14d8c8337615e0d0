// The tutorial's lessons: what a step does beyond its row of `client_guide`, and where the step moves by what the
// player has done and what the city shows. Screens tell the lessons what happened, and the lessons move the step,
// so that no screen writes it.
#pragma once

#include "game/guide/guide_control.h"

namespace qelt {

class Lessons {
public:
    // The lesson of a step; the plain one for a step that is its row alone. The control reads it through `GuideViews`.
    static const Lesson& of(int step);

    // The city's intro: its pause, the player's tap that resumes it, and its end, which saves the first lesson.
    static void introPaused();
    static void introResumed();
    static void introEnded();
    // At each entry into the city; `first` after the login.
    static void catchUp(bool first);
    // A building action on that plot has succeeded; seen by the city.
    static void buildingActionDone(int pos);
    // A building action has been answered; seen by the world map, where a level reached skips its lessons.
    static void buildingActionAnswered(bool succeeded);
    // The plane takes off for the zombie field: a tutorial saved between two fights goes on with the next one.
    static void planeTakesOff();
    // The upgrade screen sends an upgrade or a construction on that builder.
    static void upgradeSent(int builder);
    // The confirmation of a new headquarters level is closed. True when the lesson takes the player on from there.
    static bool levelUpConfirmed();
    // The barracks' soldiers have been collected. True when that ends the lesson of training.
    static bool soldiersCollected();
    // A task's claim has been refused: its claim step is drawn again.
    static void claimRefused();

private:
    static GuideControl& control();
    static bool goTo(int step);
};

}  // namespace qelt
