// The waiting overlay: it swallows touches and turns a spinner while a reply is awaited.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/kept_uploads.h"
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
    // Decodes the spinner ahead of its first showing, or of the next after a window has lost its textures.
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
    // The spinner shows at any request and often for a frame or two, long after the last: a window that let its sheet
    // go while it idled would decode it again in the frame that shows it.
    std::optional<KeptUpload> _keptSpinner;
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
