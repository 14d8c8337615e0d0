/*
 * Moves an inner container behind a clipping view and keeps it within its limits. In tick a drag
 * comes before a glide, which has a target, and a glide before a fling, which loses speed. These
 * moves go through place, which tells the subclass by viewChanged and then the handler;
 * fitContainer sets the position itself when a size changes. A drag or a fling ends in released,
 * which starts a spring back, a fling or nothing. Coordinates run upwards, so offset 0 shows the
 * bottom of the content and the lowest offset its top.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/ui/layout_properties.h"

namespace qelt {
namespace {

// Screens count a cancelled touch within 10 units as a tap, so a drag must start beyond that.
constexpr float kDragThreshold = 12;
constexpr float kPullResistance = 0.45F;
constexpr float kSpringSeconds = 0.35F;
constexpr float kVelocityWindow = 0.1F;
constexpr float kSlowestFling = 80;
constexpr float kBrakingBeyondEdge = 30;  // share of the speed lost per second
constexpr float kWheelStep = 140;
constexpr float kWheelSeconds = 0.2F;
constexpr float kHair = 0.01F;

float slowingDown(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// The move that brings `low` to `high` within 0 to `room`.
float shiftInto(float low, float high, float room) {
    // With a room of 100, 80 to 130 gives -30, -20 to 30 gives 20, and what lies inside gives 0. A
    // low edge outside is dealt with first, wherever the high one is.
    return low < 0 ? -low : std::min(room - high, 0.0F);
}

}  // namespace

class ScrollView::Container final : public Widget {
public:
    using Widget::naturalSize;
};

ScrollView::ScrollView(ScrollAxis axis) : _settings{axis} {
    setTouchable(true);
    setClipsChildren(true);
    makeContainer({});
}

// The copy needs a container of its own, as _container points at the original's; motion and touch
// state start afresh.
ScrollView::ScrollView(const ScrollView& other) : Widget(other), _settings(other._settings) {
    makeContainer(other._container->flow());
}

void ScrollView::makeContainer(const Flow& flow) {
    const auto container = makeNode<Container>();
    _container = container.get();
    _container->setFlow(flow);
    setContent(container);
}

Widget& ScrollView::innerContainer() const {
    return *_container;
}

void ScrollView::onBounceBottom(std::function<void()> handler) {
    onScroll([handler = std::move(handler)](ScrollView&, ScrollEvent event) {
        if (event == ScrollEvent::BounceBottom) handler();
    });
}

// Layout

void ScrollView::configure(const LayoutProperties& properties) {
    Widget::configure(properties);
    if (properties.flag("horizontal").value_or(false)) _settings.axis = ScrollAxis::Horizontal;
    _settings.elastic = properties.flag("bounce").value_or(_settings.elastic);
}

void ScrollView::ready() {
    Widget::ready();
    // The flow that a layout file gives the view is meant for its content.
    if (Flow wanted = flow(); wanted.direction != Direction::Free || wanted.gap > 0) {
        if (wanted.direction == Direction::Free) wanted.direction = _container->flow().direction;
        if (wanted.direction == Direction::Column && axis() == ScrollAxis::Horizontal)
            wanted.direction = Direction::Row;
        setFlow({});
        _container->setFlow(wanted);
    }
    fitContainer();
}

void ScrollView::setInnerSize(Size size) {
    _settings.innerSize = size;
    fitContainer();
}

Size ScrollView::naturalSize(std::optional<float> width) {
    // Children that are placed by hand, as a table's cells are, say nothing about the content's size.
    if (_container->flow().direction == Direction::Manual) return _settings.innerSize;
    const Size content = _container->naturalSize(axis() == ScrollAxis::Vertical ? width : std::nullopt);
    return {std::max(content.width, _settings.innerSize.width), std::max(content.height, _settings.innerSize.height)};
}

void ScrollView::sizeChanged() {
    Widget::sizeChanged();
    fitContainer();
}

void ScrollView::childrenChanged() {
    Widget::childrenChanged();
    fitContainer();
}

void ScrollView::fitContainer() {
    // Resizing the children or the container can come back here through childrenChanged or
    // sizeChanged, so a nested call ends at once; `done` clears the flag on every way out.
    if (std::exchange(_fitting, true)) return;
    const Subscription done([this] { _fitting = false; });
    sizeChildren();
    const Size content = naturalSize(size().width);
    const Size wanted{axis() == ScrollAxis::Vertical ? size().width : std::max(size().width, content.width),
                      axis() == ScrollAxis::Horizontal ? size().height : std::max(size().height, content.height)};
    // The shift that keeps the top left corner in place, worked out before setSize changes
    // innerSize. In a view that stays 300 high, content growing from 500 to 600 gives -100: the
    // top offset of -200 becomes -300, which is the top again.
    const float rise = size().height - std::exchange(_fittedHeight, size().height) - wanted.height + innerSize().height;
    const bool resized = rise != 0 || wanted != innerSize();
    _container->setSize(wanted);
    if (resized) {
        const Vec2 kept = offset() + Vec2{0, rise};
        // The glide's start moves along, or its next frame would jump by the rise. A moving view
        // is not limited here, as a pull may be past an edge.
        if (_glide) _glide->from.y += rise;
        _container->Node::setPosition(isMoving() ? kept : limited(kept));
    }
    viewChanged();
}

// Moving

Rect ScrollView::offsetRange() const {
    // With a view 300 high and content 500 high, y runs from -200, the top, to 0, the bottom.
    const Vec2 spare{std::max(innerSize().width - size().width, 0.0F),
                     std::max(innerSize().height - size().height, 0.0F)};
    return {-spare.x, -spare.y, spare.x, spare.y};
}

Vec2 ScrollView::limited(Vec2 offset) const {
    const Rect range = offsetRange();
    return {std::clamp(offset.x, range.x, 0.0F), std::clamp(offset.y, range.y, 0.0F)};
}

Vec2 ScrollView::along(Vec2 distance) const {
    return {axis() == ScrollAxis::Vertical ? 0 : distance.x, axis() == ScrollAxis::Horizontal ? 0 : distance.y};
}

void ScrollView::place(Vec2 to) {
    // Ends the recursion when viewChanged calls place itself, and raises no event without a move.
    if (to == offset()) return;
    _container->Node::setPosition(to);
    viewChanged();
    raise(ScrollEvent::Scrolled);
}

void ScrollView::raise(ScrollEvent event) {
    if (const auto handler = _settings.handler) guarded([&] { handler(*this, event); });
}

void ScrollView::stopAutoScroll() {
    _velocity = {};
    _glide.reset();
}

void ScrollView::glideTo(std::function<Vec2()> target, float seconds) {
    stopAutoScroll();
    if (seconds <= 0) return place(limited(target()));
    _glide = {offset(), std::move(target), seconds};
    setTicking(true);
}

void ScrollView::scrollTo(Vec2 to, float seconds) {
    glideTo([to] { return to; }, seconds);
}

void ScrollView::scrollToTop(float seconds) {
    glideTo([this] { return Vec2{offset().x, offsetRange().y}; }, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    glideTo([this] { return Vec2{offset().x, 0}; }, seconds);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const float share = percent / 100;
    glideTo([this, share] { return Vec2{offsetRange().x * share, offsetRange().y * (1 - share)}; }, seconds);
}

void ScrollView::scrollIntoView(const Node& node, float seconds) {
    const Rect box = (toScreenTransform().inverse() * node.toScreenTransform()).bounds(node.localBounds());
    scrollBy({shiftInto(box.x, box.right(), size().width), shiftInto(box.y, box.top(), size().height)}, seconds);
}

// A move by the player, which may go past an edge.
void ScrollView::push(Vec2 distance) {
    const Vec2 wanted = offset() + distance;
    const Vec2 allowed = limited(wanted);
    place(_settings.elastic ? wanted : allowed);
    reportBounce(wanted - allowed);
}

void ScrollView::reportBounce(Vec2 beyond) {
    const bool outside = beyond.length() > kHair;
    // One event per pull: _bounced holds until a move lands inside again, or a new drag or wheel
    // step clears it. At y = 15 the content's bottom edge has risen into the view, hence
    // BounceBottom.
    if (std::exchange(_bounced, outside) || !outside) return;
    if (std::abs(beyond.y) >= std::abs(beyond.x)) {
        raise(beyond.y > 0 ? ScrollEvent::BounceBottom : ScrollEvent::BounceTop);
    } else {
        raise(beyond.x > 0 ? ScrollEvent::BounceLeft : ScrollEvent::BounceRight);
    }
}

void ScrollView::tick(float seconds) {
    if (_dragging) {
        recordStroke(seconds);
    } else if (_glide) {
        advanceGlide(seconds);
    } else if (_velocity != Vec2{}) {
        advanceFling(seconds);
    } else {
        setTicking(false);
    }
}

void ScrollView::advanceGlide(float seconds) {
    _glide->elapsed += seconds;
    const float progress = _glide->elapsed / _glide->seconds;
    const Vec2 target = limited(_glide->target());
    if (progress < 1 - kHair) return place(lerp(_glide->from, target, slowingDown(progress)));
    // Reset before the last place, so that viewChanged and the handler find the glide over, and a
    // new one started by the handler is not wiped out.
    _glide.reset();
    place(target);
}

void ScrollView::advanceFling(float seconds) {
    const float speed = _velocity.length();
    const bool outside = limited(offset()) != offset() && _settings.elastic;
    // At a speed of 1000 and a frame of 0.02 seconds, the default fling loses 52. Beyond an
    // elastic edge braking is 2600 + 30000, and it loses 652.
    const float braking = _settings.fling.deceleration + (outside ? speed * kBrakingBeyondEdge : 0);
    // Stopping here keeps the factor below from turning negative or dividing by zero, and released
    // springs back content that lies beyond an edge.
    if (speed <= braking * seconds) return released({});
    _velocity = _velocity * (1 - braking * seconds / speed);
    push(_velocity * seconds);
}

void ScrollView::released(Vec2 velocity) {
    stopAutoScroll();
    const float speed = velocity.length();
    if ((limited(offset()) - offset()).length() > kHair) {
        // The target is the current offset, which advanceGlide limits, so the content ends at the
        // nearest edge.
        glideTo([this] { return offset(); }, kSpringSeconds);
    } else if (speed >= kSlowestFling) {
        _velocity = velocity * std::min(_settings.fling.gain, _settings.fling.topSpeed / speed);
        setTicking(true);
    }
}

// The finger and the wheel

Claim ScrollView::touchBegan(const Touch& touch) {
    if (!isTouchable() || !isEnabled() || !containsScreenPoint(touch.point)) return Claim::Decline;
    const Node* front = director().touches().frontAt(touch.point);
    _ownTouch = !front || !front->isInside(*this);
    const Claim claim = _ownTouch ? Widget::touchBegan(touch) : Claim::Swallow;
    // A finger put down stops a fling through released, so content beyond an edge still springs
    // back. A glide goes on until a drag starts.
    if (claim != Claim::Decline && _velocity != Vec2{}) released({});
    return claim;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (_ownTouch) Widget::touchMoved(touch);
    Vec2 from = touch.previous;
    if (!_dragging) {
        // A drag across the axis is left to a view further out.
        const Vec2 mine = along(touch.travel());
        const float reach = std::max(std::abs(mine.x), std::abs(mine.y));
        // In a vertical view a travel of (9, 14) starts a drag, while (16, 14) does not, as it
        // goes further across than along.
        if (reach <= kDragThreshold || reach < (touch.travel() - mine).length()) return;
        stopAutoScroll();
        _dragging = true;
        _bounced = false;
        _strokes.assign(1, {});
        setTicking(true);
        dragStarted();
        director().touches().takeOver(*this);
        // Counted from where the finger came down, so that the way spent on the threshold is not
        // lost.
        from = touch.start;
    }
    const Vec2 distance = along(toScreenTransform().inverse().direction(touch.point - from));
    // Strokes record the finger's own way, before the resistance of a pull shortens it. The deque
    // is never empty during a drag: it starts with one stroke, and recordStroke appends the next.
    _strokes.back().distance += distance;
    const Vec2 wanted = offset() + distance;
    const bool pulling = _settings.elastic && limited(wanted) != wanted;
    push(pulling ? distance * kPullResistance : distance);
}

void ScrollView::touchEnded(const Touch& touch) {
    const bool dragged = _dragging;
    if (dragged) endDrag(fingerVelocity());
    if (!_ownTouch) return;
    // Widget sees a drag as a cancelled touch, so that it does not end as a tap.
    if (dragged) return Widget::touchCancelled(touch);
    Widget::touchEnded(touch);
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (_dragging) endDrag({});
    if (_ownTouch) Widget::touchCancelled(touch);
}

void ScrollView::endDrag(Vec2 velocity) {
    _dragging = false;
    released(velocity);
}

void ScrollView::recordStroke(float seconds) {
    _strokes.back().seconds = seconds;
    float span = 0;
    for (const Stroke& stroke : _strokes) span += stroke.seconds;
    // The oldest strokes go while the rest still span the window: of four frames of 0.04 seconds
    // one goes and three stay. A finger held still adds strokes without distance, so its speed
    // fades to zero.
    for (; span - _strokes.front().seconds >= kVelocityWindow; _strokes.pop_front()) span -= _strokes.front().seconds;
    _strokes.emplace_back();
}

Vec2 ScrollView::fingerVelocity() const {
    Stroke total;
    for (const Stroke& stroke : _strokes) total = {total.distance + stroke.distance, total.seconds + stroke.seconds};
    return total.seconds > 0 ? total.distance / total.seconds : Vec2{};
}

bool ScrollView::wheelTurned(Vec2, float notches) {
    if (!isTouchable() || !isEnabled()) return false;
    if (_dragging) return true;
    const float distance = notches * kWheelStep;
    // Notches that come during a glide add to its target, not to the offset reached so far. The
    // target must be read before scrollTo replaces the glide.
    const Vec2 from = _glide ? limited(_glide->target()) : offset();
    const Vec2 wanted = from + (axis() == ScrollAxis::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance});
    const Vec2 allowed = limited(wanted);
    scrollTo(allowed, kWheelSeconds);
    _bounced = false;
    reportBounce(wanted - allowed);
    return allowed != from;  // at its end it leaves the wheel to a view further out
}

}  // namespace qelt
