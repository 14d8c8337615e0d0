// The count-down and the bar of a rally's state, as every war screen shows them.
#pragma once

#include <string>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

struct WarBar {
    int percent = 100;
    std::string left = "00:00:00";
};

// A waiting rally is shown full and at zero; a state that takes no time is full.
WarBar warBar(Long status, Seconds start, Seconds end, Seconds now);
WarBar warBar(Seconds start, Seconds end, Seconds now);

}  // namespace qelt
