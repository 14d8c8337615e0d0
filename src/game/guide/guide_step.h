// A step of the tutorial as the guide's classes read it: its row of `client_guide`, and its lesson, what it does
// beyond the row.
#pragma once

#include <string>

namespace qelt {

// One row of `client_guide`. The loaded rows are shared: the step layer and the check write into them.
struct GuideStep {
    int id = 0;
    int sceneId = 0;      // 1 city, 2 world map, 3 battle replay, 4 zombie field
    int guideType = 0;    // 1: any tap moves on
    std::string popname;  // the `_name` of the panel that must be open; "0" none; "none" no panel at all
    int factorType = 0;
    int factorId = 0;
    int factorLv = 0;
    std::string sceneMovePos;  // "x|y" of the city map, from its lower left corner
    double waitime = 0;
    int stopId = 0;  // saved as the point to resume from once drawn
    int skipid = 0;
    int datum = 0;          // 0: the y values count down from the top edge
    std::string arrowPos;   // "x|y|direction"
    std::string clickRect;  // "x|y|w|h": the hole
    int mapPos = 0;         // a city plot that the hole is anchored on
    int bid = 0;
    int scale = 0;  // the city zoom, times 100
    int step = 0;   // 1: the step ends a stage
    int key = 0;
    int mask = 0;  // 1: no dimming around the hole
    std::string countly;
    int speak = 0;
    std::string guideInfo;  // a text id or, for the raw language, a source text
    std::string infoRect;
    int nextId = 0;
};

// What a step does beyond its row: the game's table of lessons (`game/guide/lesson_table.cpp`) holds one for each step
// that the control or the step layer treats apart, and the plain one stands for every other step.
struct Lesson {
    // Who takes a touch in the hole: the control under it, or the layer, which then does `End`; `ReportsTap` and
    // `MovesOn` leave it to the control but note the tap, or move on at once.
    enum class Touch { Control, Layer, ReportsTap, MovesOn };
    // What a touch that ends in the hole does, besides what the step's kind does.
    enum class End {
        Default,
        Nothing,
        OwnCity,     // the world map centres the player's city and marks its cell
        March,       // the march screen opens on the cell that the world map has chosen
        GoldTasks,   // the gold tasks open
        Zombie,      // the fight against `zombie` opens
        HoldAtPlot,  // the text, arrow and frame go, and the step waits for what the plot's building does
    };
    // Where the hole stands, when the screen moves it from where the row puts it.
    enum class Hole {
        AsRow,
        WorldCentre,  // mid-height of the world map's area, moved by the row's y
        FieldCentre,  // the zombie field, laid out for 1280, centred on a taller screen
    };
    // A lesson's own test of the game's state, made before its row's condition: it leaves the step to the row, lets
    // it show, keeps it waiting for what the player does on the screen before it, or moves the tutorial on to `to`
    // because the player is already past it.
    struct Verdict {
        enum Kind { AsRow, Shows, Waits, MovesTo } kind = AsRow;
        int to = 0;
    };

    int step = 0;
    Verdict (*test)(const GuideStep& step) = nullptr;
    int checkedAtOnce = 0;  // the step that its own test moves it to and that is checked at once, on the same screen
    bool ignoresLevelChanges = false;
    bool takesUpgradeAsView = false;  // the upgrade panel stands for the screen it needs, if no other has shown
    bool landsPlane = false;          // the city's plane lands as the camera moves to it
    bool drawnAtOnce = false;         // drawn as soon as the camera has been sent, not a second later
    bool showsIntroStart = false;     // the intro's start button comes up with it
    bool giftNoticeAtEnd = false;     // the emulator's gift notice follows the end of its stage

    // The step layer's.
    Touch touch = Touch::Control;
    End end = End::Default;
    Hole hole = Hole::AsRow;
    int zombie = 0;
    int nextWithoutQueues = 0;      // the next step instead, when the HUD's queues are hidden
    bool marchesOnArrival = false;  // reached by a tap on the world map, it plays the march of soldiers
};

}  // namespace qelt
