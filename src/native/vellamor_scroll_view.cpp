/*
 * Keeps the map, the first child of a scroll view, scaled and placed within limits. Immediate
 * zooms, animated zooms and wheel turns all end in applyZoom, which updates scale, position and
 * inner size together and then places the offset that limited() allows. animateZoom stops the
 * previous zoom before it begins another, so _zooming stands for either a running tween or a
 * spring back that still waits.
 */
#include "native/vellamor_scroll_view.h"

#include <algorithm>

namespace qelt {
namespace {

// The wheel has come to rest after this long.
constexpr float kWheelPause = 0.15F;
constexpr float kSpringSeconds = 0.2F;

// The nearest point of the diamond |x| + |y| <= 1.
Vec2 ontoDiamond(Vec2 point) {
    // Half of the excess comes off each coordinate: (1, 0.5) is 0.5 over and becomes (0.75, 0.25).
    // Far out along one axis the clamp yields a corner, so (3, 0.5) becomes (1, 0).
    const float excess = std::abs(point.x) + std::abs(point.y) - 1;
    const float x = std::clamp(std::abs(point.x) - excess / 2, 0.0F, 1.0F);
    return excess <= 0 ? point : Vec2{std::copysign(x, point.x), std::copysign(1 - x, point.y)};
}

}  // namespace

vellamorScrollView::vellamorScrollView() : ScrollView(ScrollAxis::Both) {
    setBounce(false);
}

void vellamorScrollView::setAutoSpeed(float gain, float acceleration, float topSpeed) {
    setFling({gain, std::abs(acceleration), topSpeed});
}

void vellamorScrollView::setZoom(float least, float most, float elasticLeast, float elasticMost) {
    _limits = {least, most};
    _elasticLimits = {elasticLeast, elasticMost};
}

void vellamorScrollView::setBoundary(float left, float right, float top, float bottom) {
    _boundary = {left, top, right, bottom};
}

Node* vellamorScrollView::map() const {
    const auto& children = content().children();
    return children.empty() ? nullptr : children.front().get();
}

float vellamorScrollView::zoom() const {
    return map() ? map()->scale() : 1;
}

Vec2 vellamorScrollView::limited(Vec2 offset) const {
    const Size shown = _shown.value_or(size());
    const Vec2 half = innerSize().centre();
    if (_isometric && half.x > 0 && half.y > 0) {
        // The middle of the view, measured from the middle of the map. The offset enters
        // negatively, so the correction is subtracted below.
        const Vec2 fromMiddle = shown.centre() - offset - half;
        const Vec2 share{fromMiddle.x / half.x, fromMiddle.y / half.y};
        const Vec2 correction = ontoDiamond(share) - share;
        offset -= {correction.x * half.x, correction.y * half.y};
    }
    const Vec2 range = offsetRange().origin() + Vec2{shown.width - size().width, shown.height - size().height};
    return {std::max(std::min(offset.x, _boundary.left), range.x + _boundary.right),
            std::max(std::min(offset.y, _boundary.bottom), range.y + _boundary.top)};
}

// On a tall screen the map must not shrink until it no longer fills the view.
float vellamorScrollView::withinLimits(float scale, Range range) const {
    const Size whole = map()->size();
    // A map of 4000 by 2000 in a view of 1000 by 800 needs max(0.25, 0.4) = 0.4. The caller must
    // make sure that there is a map.
    const float filling = std::max(size().width / whole.width, size().height / whole.height);
    return std::min(std::max({scale, range.least, filling}), range.most);
}

void vellamorScrollView::applyZoom(float scale, Vec2 to) {
    Node* const shown = map();
    if (!shown) return;
    const float before = shown->scale();
    const Size scaled = shown->size() * scale;
    shown->setScale(scale);
    shown->setPosition(shown->anchor().x * scaled.width, shown->anchor().y * scaled.height);
    setInnerSize(scaled);
    // limited() reads the inner size, so the new one must be set before this.
    place(limited(to));
    if (scale != before) guarded([&] { onZoom.emit(scale); });
}

void vellamorScrollView::zoomAbout(Vec2 screenPoint, float scale) {
    const Vec2 pivot = toLocal(screenPoint);
    // Keeps the map point under the pivot in place, unless the limits shift it: from zoom 1 to 2
    // with the pivot at 100, an offset of -50 becomes 100 - 150 * 2 = -200.
    applyZoom(scale, pivot + (offset() - pivot) * (scale / zoom()));
}

ActionId vellamorScrollView::animateZoom(float seconds, std::function<void(float)> apply) {
    stopAction(_zooming);
    if (seconds <= 0) {
        apply(1);
        return {};
    }
    return _zooming = run(act::easeOut(act::tween(seconds, [apply](Node&, float t) { apply(t); }), 2));
}

void vellamorScrollView::setZoomMove(Vec2 to, float seconds, float scale) {
    stopAutoScroll();
    _moving = animateZoom(seconds, [this, to, scale, from = offset(), fromScale = zoom()](float t) {
        applyZoom(std::lerp(fromScale, scale, t), {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    });
}

void vellamorScrollView::setZoomScale(Vec2 screenPoint, float seconds, float scale) {
    animateZoom(seconds, [this, screenPoint, scale, from = zoom()](float t) {
        zoomAbout(screenPoint, std::lerp(from, scale, t));
    });
}

void vellamorScrollView::dragStarted() {
    // A plain zoom runs on during a drag, because it reads the offset afresh at each step.
    stopAction(_moving);
}

bool vellamorScrollView::wheelTurned(Vec2 screenPoint, float notches) {
    if (!map() || !isTouchable() || !isEnabled()) return false;
    stopAutoScroll();
    setZoomScale(screenPoint, 0, withinLimits(zoom() * std::pow(kZoomPerNotch, notches), _elasticLimits));
    if (const float rest = withinLimits(zoom(), _limits); rest != zoom()) {
        const auto springBack = [this, screenPoint, rest] { setZoomScale(screenPoint, kSpringSeconds, rest); };
        // Kept in _zooming so that the next notch cancels the wait and the map springs back only
        // after the last one.
        _zooming = performWithDelay(*this, springBack, kWheelPause);
    }
    return true;
}

}  // namespace qelt
