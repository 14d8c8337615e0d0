/*
 * Keeps one overlay node and moves it on and off the scene. showWating attaches it if it has no
 * parent, then sets its size, mask and spinner; hideWating takes it off and clears the awaited
 * reply. The node stays in dd.watingLayer between showings, so a later one reuses the frames
 * already loaded.
 */
#include "framework/wating_layer.h"

#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "framework/upward/hud_layers.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr int kFrameCount = 32;
constexpr float kSecondsPerFrame = 0.1F;
constexpr Size kSpinnerSize{102, 102};
constexpr std::uint8_t kMaskOpacity = 100;

std::vector<Frame> loadSpinnerFrames() {
    std::vector<Frame> frames;
    // Without the sheet the list stays empty, and the overlay then masks and swallows touches with
    // no turning spinner.
    if (!pictures().addSheet("images/mv/waiting.plist")) return frames;
    for (int n = 1; n <= kFrameCount; ++n) frames.push_back(pictures().get(fmt::format("loading_{}.png", n)));
    return frames;
}

}  // namespace

WatingLayer::WatingLayer()
    : ColorNode(Color::hex(0x000000, kMaskOpacity)), _animFrames(loadSpinnerFrames()), _spinner(add<Sprite>()) {
    setName("watingLayer");
    // The mask's opacity may be 0, which must not fade the spinner with it.
    setCascadeOpacity(false);
    if (!_animFrames.empty()) {
        _spinner.setFrame(_animFrames.front());
        _keptSpinner.emplace(_animFrames.front().texture());
    }
    _spinner.setSize(kSpinnerSize);
    _spinner.setZOrder(1);
    _spinner.setTag(1);
    onSize(director().screenSize());
}

void WatingLayer::onPlay(std::optional<Cmd> request) {
    if (request) {
        _cmd = replyTo(*request);
        // Goes up for a repeated request too. A call without a request leaves both the reply and
        // the number as they were.
        ++_waitNumber;
    }
    // Ends the running turn first, or each call would add another endless animation.
    onStop();
    if (!_animFrames.empty()) _spinner.run(act::forever(act::animate(_animFrames, kSecondsPerFrame)));
}

void WatingLayer::onStop() {
    _spinner.stopAllActions();
}

void WatingLayer::onMask(Mask mask) {
    setOpacity(mask == Mask::Dark ? kMaskOpacity : 0);
}

void WatingLayer::onSize(Size size) {
    setSize(size);
    _spinner.setPosition(size.centre());
}

void WatingLayer::onClear() {
    if (parent()) removeFromParent();
    _cmd = 0;
    onStop();
}

void WatingLayer::preparePictures() {
    if (!_animFrames.empty()) pictures().prepare(_animFrames.front().texture());
}

Claim WatingLayer::touchBegan(const Touch& touch) {
    return covers(touch.point) ? Claim::Swallow : Claim::Decline;
}

WatingLayer& initWating() {
    if (!dd.watingLayer) dd.watingLayer = makeNode<WatingLayer>();
    return *dd.watingLayer;
}

WatingLayer& getWating(Node* sender) {
    WatingLayer& overlay = initWating();
    // An overlay that already has a parent stays there, whatever sender is passed.
    if (!overlay.parent()) {
        Node& host = sender ? *sender : dd.mainUI ? hudLayers().root() : director().scene();
        host.addChild(dd.watingLayer, WatingLayer::kOrder, WatingLayer::kOrder);
    }
    return overlay;
}

void showWating(Mask mask, Node* sender, std::optional<Cmd> request) {
    WatingLayer& overlay = getWating(sender);
    overlay.onSize(sender ? sender->size() : director().screenSize());
    overlay.onMask(mask);
    overlay.onPlay(request);
}

void hideWating() {
    if (dd.watingLayer) dd.watingLayer->onClear();
}

}  // namespace qelt
