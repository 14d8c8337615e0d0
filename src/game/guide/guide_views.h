// What the game makes for the tutorial: the step layer, the mask between steps with its skip button, and the panel
// of the guide's announcements.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "game/guide/guide_control.h"

namespace qelt {

class Widget;

// A full-screen cover on the HUD that takes every touch while `swallow` is set.
class GuideMaskLayer : public Node, public GuideMask {
public:
    GuideMaskLayer();

    Node& node() override { return *this; }
    void setSwallow(bool swallow) override { _swallow = swallow; }
    bool swallow() const { return _swallow; }

protected:
    Claim touchBegan(const Touch&) override { return _swallow ? Claim::Swallow : Claim::Decline; }
    bool covers(Vec2) const override { return _swallow; }

private:
    void placeSkip(GuideLayer& layer);
    void onSkip();

    bool _swallow = true;
    Handle<Widget> closeBtn;  // in the text box of the step layer that stood when the mask was made, if any
};

// The guide over a full dim, with one announcement; any touch goes to the callback.
class GuideLayerExNode : public Node, public GuideLayerEx {
public:
    explicit GuideLayerExNode(std::function<void()> onTouch);

    Node& node() override { return *this; }
    void showText(const std::string& text) override;

protected:
    Claim touchBegan(const Touch&) override { return isVisible() ? Claim::Swallow : Claim::Decline; }
    void touchEnded(const Touch&) override;
    bool covers(Vec2) const override { return isVisible(); }

private:
    Ref<Widget> _ui;
    Widget* ui_infoview = nullptr;
    std::function<void()> _callback;
};

// Hands the game's makers to the tutorial for as long as the client runs.
void installGuideViews();

}  // namespace qelt
