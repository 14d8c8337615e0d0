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
#include "game/guide/guide_step.h"

namespace qelt {

class Node;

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
    // `looksLeft`: how many more times, a tenth of a second apart, it waits for the zombie that the step frames.
    void drawCurrent(int looksLeft = 30);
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
