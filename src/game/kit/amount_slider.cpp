/*
 * Keeps one number in step across a slider, an edit box and two buttons. Changes end in `keep`,
 * which clamps the number, derives the whole value from `_kept` and redraws the slider and the
 * box. The player's input reaches it through `chooseKept`, which calls the handler if the whole
 * value has changed; the public setters go to it directly and stay silent.
 */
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
        // A knob put back at a value reads a hair below it, which must not round that value away.
        const double share = double(_most) * percent / 100, fuzz = 1e-9;
        // With a most of 7, a slide to 50 percent is a share of 3.5: `Down` chooses 3, `Up` 4, and
        // `ShareOfMost` keeps 3.5 with a value of 3.
        switch (_slide) {
            case Slide::Down: return choose(Amount(std::floor(share + fuzz)));
            case Slide::Up: return choose(Amount(std::ceil(share - fuzz)));
            case Slide::ShareOfMost: return chooseKept(share);
        }
    });
    child<EditBox>("edit").onEdit([this](EditBox& box, EditEvent event) {
        if (event == EditEvent::Changed) typed(box.text());
        // Replaces whatever unfinished text `typed` has left in the box by the value in force.
        if (event == EditEvent::Ended) setValue(_value);
    });
    setValue(_value);
}

// A tap steps when it ends, so that a drag which begins on the button and scrolls a list changes nothing.
void AmountSlider::bindStepper(Widget& button, Amount direction) {
    button.onTouch([this, direction](Widget& sender, TouchPhase phase) {
        // Returning before the actions are stopped lets the repeat go on while the finger moves.
        if (phase == TouchPhase::Moved) return;
        sender.stopAllActions();
        if (phase == TouchPhase::Ended) chooseKept(_kept + double(direction));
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
    // With a first pause of 10, the eleventh tick makes the first step. The next comes 9 ticks
    // later, then 8, until every tick steps. The count goes on to 1 right after a step, so each
    // pause is exactly `_step` ticks.
    if (_speed == _step) {
        _speed = 0;
        _step = std::max(_step - 1, 1);
        chooseKept(_kept + double(direction));
    }
    ++_speed;
}

void AmountSlider::setRange(Amount least, Amount most) {
    _least = least;
    // A most below the least is raised to it, since `std::clamp` needs ordered bounds.
    _most = std::max(least, most);
    // Brings the old value into the new range; any fraction in `_kept` is dropped, as only the
    // whole value is passed on.
    setValue(_value);
}

void AmountSlider::setValue(Amount value) {
    keep(double(value));
}

void AmountSlider::keep(double kept) {
    _kept = std::clamp(kept, double(_least), double(_most));
    // The second clamp matters beyond 2^53, where a bound turned into a double may be rounded past
    // itself.
    _value = std::clamp(Amount(std::floor(_kept)), _least, _most);
    auto& slider = child<Slider>("slider");
    switch (_slide) {
        case Slide::Down: slider.setRatio(double(_value), double(_most)); break;
        // Rounds the percent up: 1 of 300 stands at (100 + 299) / 300 = 1, not at 0. A most of 0
        // would divide by zero.
        case Slide::Up: slider.setPercent(_most > 0 ? double((_value * 100 + _most - 1) / _most) : 0); break;
        case Slide::ShareOfMost: slider.setRatio(_kept, double(_most)); break;
    }
    setText("edit", std::to_string(_value));
}

void AmountSlider::choose(Amount value) {
    chooseKept(double(value));
}

void AmountSlider::chooseKept(double kept) {
    const Amount before = _value;
    keep(kept);
    // The handler is copied first, so one that sets another handler does not destroy itself while
    // it runs.
    if (const auto handler = _changed; handler && _value != before) handler(*this, _value);
}

void AmountSlider::typed(const std::string& digits) {
    Amount number = 0;
    // Text without leading digits, or too large for the type, leaves the number at 0, which
    // `choose` then raises to the least if need be.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Also rewrites the box: with a least of 10, typing 1 makes the value 10 and the text "10",
    // which the line below turns back into "1" so that 15 can be typed.
    choose(number);
    // Too little may be the start of enough, so it stays until the editing ends.
    if (digits.empty() || number < _least) setText("edit", digits);
}

}  // namespace qelt
