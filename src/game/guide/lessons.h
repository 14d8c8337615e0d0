// The tutorial's lessons: what a step does beyond its row of `client_guide`, and where the step moves by what the
// player has done and what the city shows. Screens tell the lessons what happened, and the lessons move the step,
// so that no screen writes it.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/geometry.h"
#include "game/guide/guide_step.h"
#include "native/numbers.h"

namespace qelt {

class GuideControl;
class Node;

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
    // The upgrade screen sends an upgrade or a construction on that builder.
    static void upgradeSent(int builder);
    // The confirmation of a new headquarters level is closed. True when the lesson takes the player on from there.
    static bool levelUpConfirmed();
    // The barracks' soldiers have been collected. True when that ends the lesson of training.
    static bool soldiersCollected();
    // A task's claim has been refused: its claim step is drawn again.
    static void claimRefused();

    // What the screens show as far as the tutorial has come.
    static bool startsWithIntro();  // the city plays its intro at this entry
    static bool showsGoldBox();     // the gold tasks' box stands in the city
    static bool showsPlane();       // the plane to the zombie field stands in the city
    static bool showsEvents();      // the HUD's event buttons
    static bool showsTaskBar();
    static bool mayPointAtTask();            // the hand over the task bar, at a low level
    static bool followsSoldiersMarch();      // the city's camera follows the soldiers that march out
    static bool opensVipForSecondBuilder();  // the second builder's button opens the VIP screen even when it runs
    static bool opensShopTab();              // the shop opens on its shop tab, whichever was shown last
    static bool opensFirstForgePage();       // the forge opens on its first page and type
    static bool placesZombies();  // the zombie field's fight: zombies stand on fixed spots, the field centred
    static bool holdsZombies();   // the field's walkers stand, from the first fight to the way back to the city
    // Where the drawn step's words stand on the screen, while they show: a field keeps its figures from under them.
    static std::optional<Rect> wordsBox();
    static bool centresTargetOnWorldEntry();  // the world map centres the cell that it was opened on
    // The item that a picker lists first, for the step that points at it.
    enum class Picker { Resources, Items, SpeedUps };
    static std::optional<int> itemFirst(Picker picker);

    // What has happened on screen, where a step may wait for it.
    static void planeTapped();       // the plane's take-off has begun
    static void planeStarted();      // its engines run
    static void soldiersStand();     // the city's soldiers stand anew
    static void soldiersReady();     // the queue shows trained soldiers to enlist
    static void zombieFightShown();  // the zombie fight's panel has come up
    // The training panel of the barracks slides in; `chooseCount` sets the count on it while it is open.
    static void trainingPanelShown(Node& screen, std::function<bool(Count)> chooseCount);
    static void trainingFinished();  // the barracks' job has finished
    static void troopsOrdered();     // the server has answered an order of soldiers

    // What the lower layers ask of the tutorial through its controller.
    static bool inIntro(int step);          // the intro takes the map's mask down itself
    static bool speaksOverMusic(int step);  // the music plays lower under the guide's voice
    // The step that a waiting step becomes when what it waits for has happened; none for its own next step.
    static std::optional<int> waitingJump(int step, bool buildingListShown);

private:
    static GuideControl& control();
    static bool goTo(int step);
};

}  // namespace qelt
