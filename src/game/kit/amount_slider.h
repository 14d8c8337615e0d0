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
    // A slid percent gives the value above it, and the knob then stands at the whole percent above the value, so that
    // the least bit of sliding gives at least one.
    void setRoundingUp(bool up) { _roundingUp = up; }
    // The player has changed the value.
    void onChange(std::function<void(AmountSlider& sender, Amount value)> handler) { _changed = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<AmountSlider>(*this); }
    void ready() override;

private:
    void bindStepper(Widget& button, Amount direction);
    void tickHeld(Amount direction);
    void choose(Amount value);
    void typed(const std::string& digits);

    std::function<void(AmountSlider&, Amount)> _changed;
    Amount _least = 0;
    Amount _most = 0;
    Amount _value = 0;
    int _firstPause = 10;
    bool _roundingUp = false;
    int _speed = 0;  // ticks since the held button last stepped
    int _step = 0;   // ticks between its steps
};

}  // namespace qelt
