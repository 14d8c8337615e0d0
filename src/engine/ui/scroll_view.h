// A window onto a larger inner container, which the player drags, flings or moves with the wheel.
#pragma once

#include <deque>

#include "engine/ui/widget.h"

namespace qelt {

enum class ScrollAxis { Vertical, Horizontal, Both };

// A bounce is a pull or a fling past that edge. It comes once per pull, also when the content is short.
enum class ScrollEvent { Scrolled, BounceTop, BounceBottom, BounceLeft, BounceRight };

// Children go into the inner container, which is as large as the view, its content and `setInnerSize` ask.
// When its size changes, its top left corner stays where it is.
class ScrollView : public Widget {
public:
    using ScrollHandler = std::function<void(ScrollView& sender, ScrollEvent event)>;

    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical);
    ScrollView(const ScrollView& other);

    ScrollAxis axis() const { return _settings.axis; }
    // Off: the content stops dead at its edges.
    void setBounce(bool elastic) { _settings.elastic = elastic; }
    // Either replaces the handler.
    void onScroll(ScrollHandler handler) { _settings.handler = std::move(handler); }
    void onBounceBottom(std::function<void()> handler);

    Widget& innerContainer() const;
    Size innerSize() const { return innerContainer().size(); }
    void setInnerSize(Size size);

    // The inner container's position: (0, 0) shows its bottom left corner, and scrolling on makes it negative.
    Vec2 offset() const { return innerContainer().position(); }
    // All of these keep within the limits. With no seconds they jump; otherwise they glide, slowing at the end.
    void scrollTo(Vec2 offset, float seconds = 0);
    void scrollBy(Vec2 distance, float seconds = 0) { scrollTo(offset() + distance, seconds); }
    void scrollToTop(float seconds = 0);
    void scrollToBottom(float seconds = 0);
    // 0 is the top or the left, 100 the bottom or the right.
    void scrollToPercent(float percent, float seconds = 0);
    // No further than it takes to show all of a node that lies somewhere inside.
    void scrollIntoView(const Node& node, float seconds = 0);
    void stopAutoScroll();

    bool isDragging() const { return _dragging; }
    bool isMoving() const { return _dragging || _glide || _velocity != Vec2{}; }

protected:
    struct Fling {
        float gain = 1;
        float deceleration = 2600;  // units per second, each second
        float topSpeed = 4500;
    };
    void setFling(const Fling& fling) { _settings.fling = fling; }

    // The offsets at which the content covers the view.
    Rect offsetRange() const;
    // The nearest offset at which the content may rest.
    virtual Vec2 limited(Vec2 offset) const;
    virtual void dragStarted() {}
    // The finger has left, at that speed.
    virtual void released(Vec2 velocity);
    // The offset or a size has changed.
    virtual void viewChanged() {}
    // Before the content is measured.
    virtual void sizeChildren() {}

    void place(Vec2 offset);
    // The target is asked for every frame, as the content may change on the way.
    void glideTo(std::function<Vec2()> target, float seconds);
    // The part of a distance that lies along the axis.
    Vec2 along(Vec2 distance) const;

    Ref<Node> copy() const override { return makeNode<ScrollView>(*this); }
    void configure(const LayoutProperties& properties) override;
    void ready() override;
    Size naturalSize(std::optional<float> width) override;
    void sizeChanged() override;
    void childrenChanged() override;
    void tick(float seconds) override;
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool followsChildTouches() const override { return true; }
    bool wheelTurned(Vec2 screenPoint, float notches) override;

private:
    class Container;

    // What a clone takes over.
    struct Settings {
        ScrollAxis axis = ScrollAxis::Vertical;
        bool elastic = true;
        Fling fling;
        Size innerSize;
        ScrollHandler handler;
    };
    struct Glide {
        Vec2 from;
        std::function<Vec2()> target;
        float seconds = 0;
        float elapsed = 0;
    };
    // How far the finger went in one frame.
    struct Stroke {
        Vec2 distance;
        float seconds = 0;
    };

    void makeContainer(const Flow& flow);
    void fitContainer();
    void push(Vec2 distance);
    void reportBounce(Vec2 beyond);
    void raise(ScrollEvent event);
    void endDrag(Vec2 velocity);
    Vec2 fingerVelocity() const;
    void recordStroke(float seconds);
    void advanceGlide(float seconds);
    void advanceFling(float seconds);

    Settings _settings;
    Container* _container = nullptr;
    float _fittedHeight = 0;  // the view's, when the container was last fitted
    bool _fitting = false;

    bool _ownTouch = false;  // it began on the view itself, not on a widget inside
    bool _dragging = false;
    bool _bounced = false;
    std::deque<Stroke> _strokes;
    Vec2 _velocity;
    std::optional<Glide> _glide;
};

}  // namespace qelt
