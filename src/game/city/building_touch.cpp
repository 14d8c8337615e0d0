// How a plot answers the finger, and how it draws attention to itself.
#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "game/city/building_sprite.h"
#include "game/city/city_buildings.h"
#include "game/city/city_layer.h"
#include "game/city/city_replies.h"
#include "game/city/collection.h"
#include "game/city/open_plot.h"
#include "game/city/plot_markers.h"
#include "game/guide/guide_control.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr int kHighlightOrder = 6;
constexpr int kHandOrder = 9;
constexpr std::uint8_t kFaintestTouchable = 64;  // a building's shadow is not the building

}  // namespace

bool BuildingSprite::isHit(Vec2 screenPoint) const {
    // The still sprite is hidden while a skeleton stands in for it, so the touch has to be tested
    // against what is seen. For a still, an alpha of 63 misses and 64 hits.
    if (_animation) return _animation->hitTest(_animation->toLocal(screenPoint));
    return _sprite.alphaAt(screenPoint) >= kFaintestTouchable;
}

// It doesn't swallow, so that the map still scrolls; but of overlapping plots only the front one is pressed.
Claim BuildingSprite::touchBegan(const Touch& touch) {
    // The hit test goes first, so that a miss never occupies the single press that `CityBuildings`
    // grants. A declined touch also forgets the tutorial's choice.
    if (!isHit(touch.point) || !city().buildings().press(*this)) {
        _newbie = 0;
        return Claim::Decline;
    }
    addClick(false);
    return Claim::Take;
}

void BuildingSprite::touchEnded(const Touch& touch) {
    if (isTap(touch.travel()) && dd.mainUI) guarded([&] { tapped(touch.point); });
    // Comes after the tap, because it clears the `_newbie` that `tapped` reads. It also gives the
    // press back for every ended touch, tap or drag.
    touchCancelled(touch);
}

void BuildingSprite::touchCancelled(const Touch&) {
    if (auto* buildings = dynamic_cast<CityBuildings*>(parent())) buildings->release();
    _newbie = 0;
    removeClick();
}

void BuildingSprite::tapped(Vec2 screenPoint) {
    // The order sets what a tap means when several marks apply: finishing for free, then
    // collecting, and only then the menu.
    for (const auto type : {queue::Build, queue::SecondBuild}) {
        if (_free && dd.mylists.findRow("type", type)["param1"] == _pos) return finishForFree(type);
    }
    if (city().markers().isResTagShowing(_pos)) return makeEffects(_pos, screenPoint);
    if (_newbie > 0) return onShowBuildsListNewbie(_pos, _newbie);
    onShowBuildsList(_pos);
}

void BuildingSprite::addClick(bool blinking) {
    const bool isWall = _mod == plot_size::kWall;
    if (_bid > 0 && !isWall) {
        body().setLook(Look::Highlight);
        const auto look = [](Look which) { return act::call([which](Node& node) { node.setLook(which); }); };
        if (blinking) {
            body().run(act::forever(
                act::sequence(act::delay(0.5F), look(Look::Normal), act::delay(0.5F), look(Look::Highlight))));
        }
        return;
    }
    if (_empty) return _sprite.setOpacity(220);

    if (!_clicksp) {
        _clicksp = &add<Sprite>(isWall ? "wall5.png" : "bclick.png");
        // Stretches the overlay to the width of the ground: a ground 300 wide and a picture of 150
        // give a scale of 2.
        _clicksp->setScale(_sprite.bounds().width / _clicksp->size().width);
        _clicksp->setOpacity(isWall ? 50 : 100);
        _clicksp->setZOrder(kHighlightOrder);
    }
    // An overlay used again may still be blinking and be invisible at this moment.
    _clicksp->stopAllActions();
    _clicksp->setVisible(true);
    if (blinking) _clicksp->run(act::forever(act::blink(2, 3)));
}

// Resets both nodes, since the picture may have changed between still and skeleton after the
// highlight was set.
void BuildingSprite::removeClick() {
    body().stopAllActions();
    body().setLook(Look::Normal);
    _sprite.stopAllActions();
    _sprite.setLook(Look::Normal);
    if (!_clicksp) return;
    // The member is cleared before the fade, so a new press makes its own overlay while this one
    // shrinks by 0.05, grows back and removes itself.
    Sprite& fading = *std::exchange(_clicksp, nullptr);
    const float scale = fading.scale();
    fading.stopAllActions();
    fading.run(act::sequence(act::scaleTo(0.05F, scale - 0.05F), act::scaleTo(0.125F, scale), act::removeSelf()));
}

void BuildingSprite::flash(bool show) {
    // Asking for the state it already has does nothing, so `closeFlash` can be called on every
    // plot.
    if (std::exchange(_flash, show) == show) return;
    show ? addClick(true) : removeClick();
    showHand(show);
}

void BuildingSprite::showHand(bool show) {
    if (_hand) std::exchange(_hand, nullptr)->removeFromParent();
    // The old hand is gone by now. No new one comes where a free sign or a resource tag already
    // marks the plot.
    if (!show || _free || city().markers().hasResTag(_pos) || !canShowHandArrow()) return;
    _hand = &add<Sprite>("images/city/effect/hand.png");
    _hand->setName("hand");
    _hand->setZOrder(kHandOrder);
    _hand->setPosition(_mod == plot_size::kWall ? Vec2{20, -150} : Vec2{20, 60});
    const Action reach = act::moveBy(0.5F, {-20, -40});
    _hand->run(act::forever(act::sequence(reach, act::reverse(reach))));
}

}  // namespace qelt
