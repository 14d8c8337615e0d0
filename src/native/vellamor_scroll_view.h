// The view that carries a map: it scrolls both ways, and zooms with the wheel.
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/scroll_view.h"

namespace qelt {

// The map is the first child. Its scale is the zoom, and on every zoom the view gives the inner container the map's
// scaled size and puts the map's bottom left corner at its origin.
class vellamorScrollView : public ScrollView {
public:
    vellamorScrollView();

    // A fling starts at `gain` times the finger's speed, at most `topSpeed`, and changes by `acceleration` a second.
    void setAutoSpeed(float gain, float acceleration, float topSpeed);
    // The player may zoom past `least` and `most` as far as the elastic limits; the map then springs back.
    void setZoom(float least, float most, float elasticLeast, float elasticMost);
    // How far the offset may go beyond each edge of the map, signed as the offset is.
    void setBoundary(float left, float right, float top, float bottom);
    // The map is the diamond within its box, and the middle of the view stays on it.
    void setScrollISO() { _isometric = true; }
    // For a view that is larger than the screen: the limits hold for this much of it, from its lower left corner.
    void setShownSize(Size shown) { _shown = shown; }

    float zoom() const;
    // Neither keeps to the zoom limits. With no seconds they take effect at once.
    void setZoomMove(Vec2 offset, float seconds, float scale);
    void setZoomScale(Vec2 screenPoint, float seconds, float scale);

    // With the new zoom.
    Signal<float> onZoom;

protected:
    Ref<Node> copy() const override { return nullptr; }
    Vec2 limited(Vec2 offset) const override;
    void dragStarted() override;
    bool wheelTurned(Vec2 screenPoint, float notches) override;

private:
    struct Range {
        float least = 1;
        float most = 1;
    };

    Node* map() const;
    float withinLimits(float scale, Range range) const;
    void applyZoom(float scale, Vec2 offset);
    void zoomAbout(Vec2 screenPoint, float scale);
    ActionId animateZoom(float seconds, std::function<void(float)> apply);

    Range _limits;
    Range _elasticLimits;
    Insets _boundary;
    bool _isometric = false;
    std::optional<Size> _shown;
    ActionId _zooming{};
    ActionId _moving{};  // the same, when it also moves the map
};

}  // namespace qelt
