// The count-down and the bar of a rally's state, as every war screen shows them.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

class Countdown;

struct WarBar {
    int percent = 100;
    std::optional<Seconds> end;  // when the state ends; none for a waiting rally, which shows 00:00:00
};

// A waiting rally is shown full and at zero; a state that takes no time is full.
WarBar warBar(Long status, Seconds start, Seconds end, Seconds now);
WarBar warBar(Seconds start, Seconds end, Seconds now);

// The bar's time on its label, resting at zero.
void showLeft(Countdown& label, const WarBar& bar);

}  // namespace qelt
