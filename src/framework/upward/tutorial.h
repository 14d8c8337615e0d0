// What the screens and the lower layers tell the tutorial and ask of it. The tutorial's controller, `GuideControl`
// (`game/guide/guide_control.h`), implements it; `dd.guide` holds it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/handle.h"

namespace qelt {

class Node;

class Tutorial {
public:
    virtual ~Tutorial() = default;

    // Finished or skipped.
    virtual bool isOver() const = 0;
    // A step is drawn on screen.
    virtual bool isStepShowing() const = 0;
    // The back key waits while a step is drawn, unless the tutorial was skipped.
    virtual bool takesBackKey() const = 0;
    // The city zoom that the coming step asks for; 0 for none.
    virtual float stepZoom() const = 0;
    // The city's intro runs, and the tutorial takes the map's mask down itself.
    virtual bool inIntro() const = 0;
    // The guide still speaks, so the music plays lower.
    virtual bool speaksOverMusic() const = 0;

    // Something has happened that the current step may wait for: the camera has reached `pos`, a panel has shown.
    virtual bool GuideCheck(std::optional<int> pos = std::nullopt) = 0;
    // A button's touch has ended: the step moves on if the touch began on the control that it points at.
    virtual void checkNextGuide() = 0;
    // The scene that the step stands on goes.
    virtual void stopGuide() = 0;
    // The in-game restart.
    virtual void restart() = 0;
    // The popup manager: this panel's show effect has ended, or (with none) a panel's close effect has.
    virtual void viewShown(Handle<Node> view) = 0;
    // The server has answered an order of soldiers.
    virtual void troopsOrdered() = 0;
};

// `dd.guide`, made on first use by the maker that the game has installed.
Tutorial& tutorial();
void installTutorial(std::function<std::shared_ptr<Tutorial>()> make);

}  // namespace qelt
