// The waiting overlay: it swallows touches and turns a spinner while a reply is awaited.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/sprite.h"
#include "framework/net_layer.h"

namespace qelt {

class WatingLayer final : public ColorNode {
public:
    static constexpr int kOrder = 999'999;  // its z and its tag

    WatingLayer();

    // Without a request it goes on waiting for the same reply.
    void onPlay(std::optional<Cmd> request = std::nullopt);
    void onStop();
    void onMask(Mask mask);
    void onSize(Size size);
    void onClear();
    // Decodes the spinner ahead of its next showing, which a window may have let go of since the last.
    void preparePictures();

    Cmd awaited() const { return _cmd; }
    // Tells one wait from the next, also for the same reply.
    unsigned waitNumber() const { return _waitNumber; }

protected:
    Claim touchBegan(const Touch& touch) override;
    bool covers(Vec2 screenPoint) const override { return containsScreenPoint(screenPoint); }
    Ref<Node> copy() const override { return nullptr; }

private:
    std::vector<Frame> _animFrames;
    Sprite& _spinner;
    Cmd _cmd = 0;
    unsigned _waitNumber = 0;
};

// The one overlay, made at the first call.
WatingLayer& initWating();
// The same, put on `sender` (by default the HUD) unless it is showing already.
WatingLayer& getWating(Node* sender = nullptr);

// Covers `sender`, or the whole screen. With no request it is the phone's busy indicator.
void showWating(Mask mask, Node* sender = nullptr, std::optional<Cmd> request = std::nullopt);
void hideWating();

}  // namespace qelt
