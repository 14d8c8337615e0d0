/*
 * Turns an effect into the motion that shows or closes a panel. Showing has two halves: the panel
 * is put at its starting place, scale or opacity at once, and the returned action, which the
 * caller has to run, brings it to rest. Closing only returns an action and leaves the panel as it
 * is. No value means that the effect has no motion in that direction.
 */
#include "framework/effects.h"

#include "engine/scene/node.h"
#include "framework/upward/hud_bars.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Vec2 kHome{0, 0};
constexpr Vec2 kAboveBar{0, HudBars::kBottomBarHeight};
constexpr float kZoomStartScale = 0.5F;
constexpr float kDescent = 300;
constexpr float kSinkBelowBar = 222;

Action glide(float seconds, Vec2 to) {
    return act::expoOut(act::moveTo(seconds, to));
}

}  // namespace

// The panel's height is read here, so its size must be final before the call. Most starting places
// lie a full screen or a full panel height away from the place of rest.
std::optional<Action> prepareShowMotion(Effect effect, Node& panel) {
    const auto screenWidth = float(qz.width);
    const auto screenHeight = float(qz.height);
    const float height = panel.size().height;
    const auto from = [&](Vec2 start, Action motion) {
        panel.setPosition(start);
        return motion;
    };
    // Sets the opacity to 0 as the action is made, so the panel is already clear before the first
    // step of the fade.
    const auto fadeIn = [&](float seconds) {
        panel.setOpacity(0);
        return act::fadeIn(seconds);
    };

    switch (effect) {
        case Effect::BounceUp: return from({0, -screenHeight}, act::backOut(act::moveTo(1, kHome)));
        case Effect::FromTop: return from({0, screenHeight}, glide(1, kHome));
        case Effect::FromLeft: return from({-screenWidth, 0}, glide(1, kHome));
        case Effect::FromRight: return from({screenWidth, 0}, glide(1, kHome));
        case Effect::Zoom:
            panel.setScale(kZoomStartScale);
            // The fade ends after 0.3 seconds, while the scale takes the full second to settle.
            return act::parallel(act::expoOut(act::backOut(act::scaleTo(1, 1))), act::fadeIn(0.3F));
        case Effect::Descend: return from({0, kDescent}, act::parallel(glide(1, kHome), act::fadeIn(1)));
        case Effect::SlowRiseAboveBar:
        case Effect::SlowRiseAboveBar2: return from({0, -height}, glide(0.5F, kAboveBar));
        case Effect::RiseFromBar: return from({0, -height - HudBars::kBottomBarHeight}, glide(0.5F, kHome));
        case Effect::BounceDown:
            return from({0, height}, act::parallel(act::backOut(act::moveTo(1, kHome)), fadeIn(1)));
        case Effect::Rise:
        case Effect::Rise2: return from({0, -height}, glide(0.3F, kHome));
        case Effect::RiseAboveBar:
        case Effect::RiseAboveBar2: return from({0, -height}, glide(0.3F, kAboveBar));
        case Effect::SlowFade: return fadeIn(1);
        case Effect::Fade: return fadeIn(0.3F);
        // The waits move nothing, but still hand back an action, so they differ from an effect
        // without one.
        case Effect::ShortWait: return act::delay(0.05F);
        case Effect::Wait: return act::delay(0.3F);
        default: return std::nullopt;
    }
}

// Fewer effects have a case here than for showing; the others, such as the fades and `Rise`, yield
// no value.
std::optional<Action> closeMotion(Effect effect, const Node& panel) {
    const auto screenWidth = float(qz.width);
    const auto screenHeight = float(qz.height);

    switch (effect) {
        case Effect::BounceUp: return glide(1, {0, -screenHeight});
        case Effect::FromTop: return glide(1, {0, screenHeight});
        case Effect::FromLeft: return glide(1, {-screenWidth, 0});
        case Effect::FromRight: return glide(1, {screenWidth, 0});
        case Effect::Zoom: return act::parallel(act::scaleTo(0.5F, kZoomStartScale), act::fadeOut(0.5F));
        // A panel 400 high ends at -622, far enough down to clear its own height and 222 more.
        case Effect::RiseFromBar: return glide(1, {0, -panel.size().height - kSinkBelowBar});
        default: return std::nullopt;
    }
}

}  // namespace qelt
