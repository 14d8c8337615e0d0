// The box in which the player chooses how many of one item to buy or use, and confirms.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/widget.h"
#include "game/kit/amount_slider.h"
#include "native/numbers.h"

namespace qelt {

class QuantityDialog {
public:
    enum class Mode { Buy, Use };

    struct Ask {
        Mode mode = Mode::Buy;
        int item = 0;
        Count ceiling = 99;
        Count price = 0;   // of one, in gold
        Count budget = 0;  // the gold that the cost is set against
        std::function<void(Count quantity)> onConfirm;
        std::function<void()> onShown = nullptr;  // when the slide has ended
        bool closesOnConfirm = true;              // or stays until `slideAway`
        float slideSeconds = 0.5F;
        bool closeSlides = false;  // the close button slides the box away, rather than hiding it at once
        AmountSlider::Slide slide = AmountSlider::Slide::ShareOfMost;
    };

    // On a "props/quantity"; wires its buttons.
    explicit QuantityDialog(Widget& panel);

    // Slides up from below, at a quantity of 1.
    void open(Ask ask);
    void close();  // at once
    bool isOpen() const { return _panel.isVisible(); }
    Count quantity() const;
    // Slides down out of sight.
    void slideAway();

private:
    void redraw();
    void confirm();
    Widget& view() const { return _panel.child<Widget>("view"); }

    Widget& _panel;
    Ask _ask;
    std::optional<Vec2> _rest;  // where the box stands when it is up
};

}  // namespace qelt
