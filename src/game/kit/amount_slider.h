// Chooses a whole number with a slider, an edit box, and minus and plus buttons that repeat while held.
#pragma once

#include <cstdint>

#include "engine/ui/widget.h"

namespace qelt {

class AmountSlider : public Widget {
public:
    using Amount = std::int64_t;

    Amount value() const { return _value; }
    // Both keep the value within the range, and raise no event.
    void setRange(Amount least, Amount most);
    void setValue(Amount value);
    // The ticks that a held button waits before it repeats. Each later pause is one shorter, down to one.
    void setFirstPause(int ticks) { _firstPause = ticks; }
    // How a slid percent becomes the value. Each takes that share of the most and keeps the value within the range.
    enum class Slide {
        Down,  // rounded down; the knob then stands at the value
        // Rounded up, with the knob at the whole percent above the value, so that the least bit of sliding gives at
        // least one.
        Up,
        // The fraction is kept: the value is its whole part, the buttons step from it, and the knob stays where it was
        // let go.
        ShareOfMost,
    };
    void setSlide(Slide slide) { _slide = slide; }
    // The player has changed the value.
    void onChange(std::function<void(AmountSlider& sender, Amount value)> handler) { _changed = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<AmountSlider>(*this); }
    void ready() override;

private:
    void bindStepper(Widget& button, Amount direction);
    void tickHeld(Amount direction);
    void choose(Amount value);
    void chooseKept(double kept);
    void keep(double kept);
    void typed(const std::string& digits);

    std::function<void(AmountSlider&, Amount)> _changed;
    Amount _least = 0;
    Amount _most = 0;
    Amount _value = 0;
    double _kept = 0;  // the value with the fraction that a slide to a share of the most left
    int _firstPause = 10;
    Slide _slide = Slide::Down;
    int _speed = 0;  // ticks since the held button last stepped
    int _step = 0;   // ticks between its steps
};

}  // namespace qelt
