// The tutorial's step layer: it dims the screen but for a hole over what the step is about, frames the hole, points
// at it, shows the guide with the step's text, and decides what a touch does while the step shows. It also carries
// the skip button with its confirmation.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"
#include "game/guide/guide_control.h"

namespace qelt {

class Skeleton;
class Widget;

// The dim of a step: `source` shows everywhere but in the stencil's rectangle, in screen space.
Ref<Node> createMaskSprite(Size size, Ref<Node> source, const Rect& stencil);

class StepLayer : public Node, public GuideLayer {
public:
    StepLayer();

    Node& node() override { return *this; }
    void Draw(GuideStep& step) override;
    void checkDelay() override;
    void goNextGuide() override;
    Node* infoView() override;

    void endWaiting() { _forWaiting = false; }
    void widgetHide(bool shown) override;
    // The layer's own confirmation; `color` 1 gives a grey title, any other a red one.
    void onShowSure(const std::string& title, const std::string& text, std::function<void()> callback,
                    bool icon = false, int color = 1);

    const Rect& hole() const { return _clickRect; }
    // The frame round the hole, with its corners, while it shows.
    std::optional<Rect> frameArea() const;
    // The id of the step drawn last; 0 before the first.
    int drawnStep() const override { return curGuidData ? curGuidData->id : 0; }
    bool isWaiting() const { return _forWaiting; }
    // Where the layer takes a touch for itself.
    bool covers(Vec2 screenPoint) const override;

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void tick(float seconds) override;

private:
    void initUI();
    void setAnyPosByData(const GuideStep& step);
    void CreateGuideBox();
    void showPrompt();
    const Node* taskTip() const;
    void showArrow();
    float arrowTravel() const;
    Rect frameRect() const;
    void stepAsideForNotices();
    void showGuideInfo();
    void saveStopId();
    void setDelayCall();  // marks a step that waits for an outside action
    void globalMark();
    void onSkip();
    void onPopSure();
    void onPopCancel();
    void makeCharacter();
    bool claims(Vec2 point) const;
    void moveToBuilding(GuideStep& step);
    void endInHole(GuideStep& step, Vec2 point);

    static constexpr Tag kBoxTag = 222;

    Ref<Widget> _ui;
    Widget* ui_arrow = nullptr;
    Widget* ui_prompt = nullptr;
    Widget* ui_infoview = nullptr;
    Widget* ui_besure = nullptr;
    Handle<Node> promptLayer;
    GuideStep* curGuidData = nullptr;
    Vec2 _arrowPos;
    int _arrowDir = 0;
    std::optional<Rect> _clickRectParsed;
    Vec2 _holeShift;
    Rect _clickRect;
    Rect _infoRect;
    bool _forWaiting = false;
    bool _arrowHeld = false;  // hidden while a passing notice shows where it bounces
    bool _first = true;
    bool _fitsTaskTip = false;  // the hole is as wide as the task bar's plate
    Handle<Skeleton> _xsyd;
    std::function<void()> _callback;
};

}  // namespace qelt
