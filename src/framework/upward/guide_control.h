// The tutorial's controller, as the rest of the client sees it. It has no steps to show, so for every player the
// tutorial is over from the first city entry on.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/base/handle.h"

namespace qelt {

class Node;

// The layer that draws a step.
class GuideLayer {
public:
    virtual Node& node() = 0;
    virtual void checkDelay() = 0;  // what the step was waiting for has happened
    virtual void goNextGuide() = 0;

protected:
    ~GuideLayer() = default;
};

class GuideControl {
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kFinished = 999;
    static constexpr int kSkipped = -999;

    int curId = kSkipped;  // a written step takes effect at the next check
    bool _isOver = true;
    bool _inGuide = false;       // a step is drawn, or about to be
    bool isButtonClick = false;  // a touch began on the control that the step points at
    float _scale = 0;            // the city zoom that the step asks for; 0 for none
    SoundId _lastEffect = SoundId::None;
    std::optional<int> gid47;  // the cell of the player's city, once asked for
    Handle<GuideLayer> _curGuideLayer;
    Handle<Node> _curView;  // the panel whose show effect ended last

    // At every city entry. Returns `_isOver`.
    bool init();
    // Tries to start the current step, for the plot that the camera has reached if one is given.
    bool GuideCheck(std::optional<int> pos = std::nullopt);
    void checkNextGuide();
    void stopGuide();

    bool isStepShowing() const;
    // These two pass on to the step's layer, if there is one.
    void checkDelay();
    void goNextGuide();

    // Whether the tutorial holds the screen between two steps. The first does nothing once it is over.
    void ShowMaskLayer(bool shown);
    void ShowMaskLayerEx(bool shown);
    bool isMaskShowing() const { return _masked; }

    // An announcement by the guide, in the HUD's confirm box. `onTouch` runs when the player has read it.
    void ShowBeautyOnce(const std::string& text, std::function<void()> onTouch);
    void stopGuideEx() { ShowMaskLayerEx(false); }

private:
    bool _masked = false;
};

// The running client's; `dd` owns it.
GuideControl& guide();

// False while the tutorial points at something itself.
bool canShowHandArrow();

}  // namespace qelt
