// The tutorial's controller: its step table, the one check that screens call after their actions, the input mask
// between steps, and the start, end and resumption of a player's tutorial. The step layer, the mask and the guide's
// announcement panel are drawn by the game, which hands them in through `GuideViews`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/subscription.h"
#include "framework/upward/tutorial.h"

namespace qelt {

class Node;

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

// What a step does beyond its row: the game's table of lessons (`game/guide/lessons.cpp`) holds one for each step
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
    // it show, or moves the tutorial on to `to` because the player is already past it.
    struct Verdict {
        enum Kind { AsRow, Shows, MovesTo } kind = AsRow;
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

// The layer that draws a step.
class GuideLayer {
public:
    virtual Node& node() = 0;
    virtual void Draw(GuideStep& step) = 0;
    virtual void checkDelay() = 0;  // what the step was waiting for has happened
    virtual void goNextGuide() = 0;
    // The text box, where the mask puts its skip button.
    virtual Node* infoView() = 0;
    virtual int drawnStep() const = 0;        // 0 before the first
    virtual void widgetHide(bool shown) = 0;  // the text box, the arrow and the dim

protected:
    ~GuideLayer() = default;
};

// The full-screen cover between steps.
class GuideMask {
public:
    virtual Node& node() = 0;
    virtual void setSwallow(bool swallow) = 0;

protected:
    ~GuideMask() = default;
};

// The guide with one announcement; any touch hands it to the callback given at its making.
class GuideLayerEx {
public:
    virtual Node& node() = 0;
    virtual void showText(const std::string& text) = 0;

protected:
    ~GuideLayerEx() = default;
};

// What the game makes for the tutorial, and its lessons.
class GuideViews {
public:
    virtual const Lesson& lesson(int step) const = 0;
    virtual Ref<Node> createGuideLayer() = 0;                                 // a node that is a GuideLayer
    virtual Ref<Node> createGuideMaskLayer() = 0;                             // a GuideMask
    virtual Ref<Node> createGuideLayerEx(std::function<void()> onTouch) = 0;  // a GuideLayerEx
    // The city's plane lands for the step that flies it.
    virtual void landPlane() = 0;
    // The world map's march of soldiers, which ends in the position query.
    virtual void playGuideArmature() = 0;

protected:
    ~GuideViews() = default;
};

// Implemented by a panel whose step names a building: the upgrade screen.
class GuidedPanel {
public:
    virtual int guidedBid() const = 0;

protected:
    ~GuidedPanel() = default;
};

// Screens read the tutorial's state through the accessors and tell it what happened through the named operations;
// its state is private, and the step moves only through the operations that say why. The lower layers reach it as
// their `Tutorial`.
class GuideControl final : public Tutorial {
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kFinished = 999;
    static constexpr int kSkipped = -999;
    static constexpr int kContainerTag = 8889;  // the running scene's child that holds the step layer
    static constexpr int kLayerTag = 99998;
    static constexpr int kLayerExTag = 99999;
    static constexpr int kLayerOrder = 100;
    static constexpr int kMaskOrder = 654321;

    // The current step: `kSkipped` after a skip, `kFinished` at the end.
    int step() const { return curId; }
    // Finished or skipped: every check then does nothing.
    bool isOver() const override { return _isOver; }
    // A step has passed its checks and is drawn, or about to be.
    bool inGuide() const { return _inGuide; }
    // The city zoom that the coming step asks for; 0 for none.
    float stepZoom() const override { return _scale; }
    bool inIntro() const override;
    bool speaksOverMusic() const override;
    // The cell of the player's city, once the position query has answered.
    std::optional<int> playerCell() const { return gid47; }
    GuideLayer* stepLayer() const { return _curGuideLayer.get(); }
    // The voice line of the step drawn last.
    SoundId voice() const { return _lastEffect; }
    // The panel whose show effect ended last.
    Node* shownView() const { return _curView.get(); }
    GuideViews* views() const { return _views; }

    // Given by the game at start-up; without them no step is ever drawn.
    void installViews(GuideViews& views) { _views = &views; }

    // At every city entry. Returns `_isOver`.
    bool init();
    void loadData();
    void checkGuideStart();
    // Tries to start the current step, for the plot that the camera has reached if one is given.
    bool GuideCheck(std::optional<int> pos = std::nullopt) override;
    void checkNextGuide() override;
    // Ends the step in hand, if any, and gives the screen back.
    void stopGuide() override;
    // The in-game restart: the step in hand ends, and the next login decides afresh whether the tutorial runs.
    void restart() override;
    // The popup manager: this panel's show effect has ended, or (with none) a panel's close effect has.
    void viewShown(Handle<Node> view) override;
    void troopsOrdered() override;

    GuideStep* find(int id);
    bool isStepShowing() const override;
    bool takesBackKey() const override { return curId != kSkipped && isStepShowing(); }
    // These two pass on to the step's layer, if there is one.
    void checkDelay();
    void goNextGuide();

    // Whether the tutorial holds the screen between two steps. The first does nothing once it is over.
    void ShowMaskLayer(bool shown);
    void ShowMaskLayerEx(bool shown);
    bool isMaskShowing() const;

    void QueryMinePos();
    // An announcement by the guide. `onTouch` runs when the player touches it.
    void ShowBeautyOnce(const std::string& text, std::function<void()> onTouch);
    void stopGuideEx();

    // The skip of the step layer and of the mask: ends the tutorial for good.
    void skip();
    // Any level of any table has changed: the check, but at the step that raises a level itself.
    void LevelListener();
    // Ends the tutorial: its layer and mask go, and the screen is given back.
    void GuideIsOver();

    // How the step moves. Each takes effect at the next check.
    // The lessons: to where the player's actions and the city's state lead.
    void resumeAt(int step);
    // The step layer: its step is done, and `next` follows, with the zoom that its row asks for.
    void stepEnded(int next);
    // The step layer: what its step was waiting for has happened, and the stage goes on at `next`.
    void waitEnded(int next);
    // The step layer: a touch has begun on the control that the step points at, so that its end moves on.
    void noteTapOnControl() { isButtonClick = true; }

    // Puts a step into the table, over one of its id. The config's table is loaded at the first entry, unless steps
    // are there already.
    void addStep(GuideStep step);

private:
    bool DoCheck(std::optional<int> pos);
    bool CheckScene();
    bool CheckLayer(const GuideStep& step);
    bool CheckLevel(const GuideStep& step);
    bool IdCheck(const GuideStep& step) const;
    bool pass(GuideStep& step, std::optional<int> pos);
    bool fail(int startedAt);
    void drawCurrent();
    bool moveTo(int step);
    const Lesson& lessonOf(int step) const;

    std::map<int, GuideStep> cfg_guideData;
    int curId = kFirstStep;  // a written step takes effect at the next check
    std::optional<int> preId;
    int countly = 1;
    bool _isOver = false;
    bool _init = false;
    bool _inGuide = false;       // a step is drawn, or about to be
    bool isButtonClick = false;  // a touch began on the control that the step points at
    float _scale = 0;            // the city zoom that the step asks for; 0 for none
    SoundId _lastEffect = SoundId::None;
    std::optional<int> gid47;  // the cell of the player's city, once asked for
    Vec2 mapPoint;
    int curSceneId = 0;
    Handle<GuideLayer> _curGuideLayer;
    Handle<GuideLayerEx> _curGuideLayerEx;
    Handle<Node> _curView;  // the panel whose show effect ended last
    GuideViews* _views = nullptr;

    Subscription _levelListener;
    Subscription _positionAnswer;
};

// The running client's; `dd` owns it.
GuideControl& guide();
// Has the lower layers' `tutorial()` make the game's controller.
void installGuideControl();

// False while the tutorial points at something itself.
bool canShowHandArrow();

// The emulator gift notice, after a skip or at the end of a stage.
void showEmulatorGiftNotice();

}  // namespace qelt
