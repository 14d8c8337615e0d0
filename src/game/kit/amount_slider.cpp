#include "game/kit/amount_slider.h"

#include <charconv>
#include <cmath>

#include "engine/ui/edit_box.h"
#include "engine/ui/progress.h"

namespace qelt {
namespace {

constexpr float kTickSeconds = 0.01F;

}  // namespace

void AmountSlider::ready() {
    bindStepper(child<Widget>("minus"), -1);
    bindStepper(child<Widget>("plus"), 1);
    child<Slider>("slider").onChange([this](Slider&, double percent) {
        const double slid = double(_most - _least) * percent / 100;
        choose(_least + Amount(_roundingUp ? std::ceil(slid) : std::round(slid)));
    });
    child<EditBox>("edit").onEdit([this](EditBox& box, EditEvent event) {
        if (event == EditEvent::Changed) typed(box.text());
        if (event == EditEvent::Ended) setValue(_value);
    });
    setValue(_value);
}

// A tap steps when it ends, so that a drag which begins on the button and scrolls a list changes nothing.
void AmountSlider::bindStepper(Widget& button, Amount direction) {
    button.onTouch([this, direction](Widget& sender, TouchPhase phase) {
        if (phase == TouchPhase::Moved) return;
        sender.stopAllActions();
        if (phase == TouchPhase::Ended) choose(_value + direction);
        if (phase != TouchPhase::Began) return;
        _speed = 0;
        _step = _firstPause;
        const auto tick = [this, direction, &sender] {
            if (sender.isPressed()) tickHeld(direction);
        };
        schedule(sender, tick, kTickSeconds);
    });
}

void AmountSlider::tickHeld(Amount direction) {
    if (_speed == _step) {
        _speed = 0;
        _step = std::max(_step - 1, 1);
        choose(_value + direction);
    }
    ++_speed;
}

void AmountSlider::setRange(Amount least, Amount most) {
    _least = least;
    _most = std::max(least, most);
    setValue(_value);
}

void AmountSlider::setValue(Amount value) {
    _value = std::clamp(value, _least, _most);
    auto& slider = child<Slider>("slider");
    const Amount range = _most - _least;
    if (_roundingUp) {
        slider.setPercent(range > 0 ? double(((_value - _least) * 100 + range - 1) / range) : 0);
    } else {
        slider.setRatio(double(_value - _least), double(range));
    }
    setText("edit", std::to_string(_value));
}

void AmountSlider::choose(Amount value) {
    const Amount before = _value;
    setValue(value);
    if (const auto handler = _changed; handler && _value != before) handler(*this, _value);
}

void AmountSlider::typed(const std::string& digits) {
    Amount number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    choose(number);
    // Too little may be the start of enough, so it stays until the editing ends.
    if (digits.empty() || number < _least) setText("edit", digits);
}

}  // namespace qelt
