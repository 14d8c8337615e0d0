// How much a watchtower sees, and how the client tells what it has not seen.
#pragma once

#include <optional>
#include <string>

#include "native/numbers.h"

namespace qelt {

// The gauge of the watchtower's screen, 0 to 100.
int watchtowerPercent(int level, int maxLevel);

// Who leads an incoming march. A text that is absent is hidden; an empty tag means no alliance.
struct Marcher {
    Long portrait = 0;  // 0 when hidden, negative for monsters
    std::optional<std::string> allyFlag = std::nullopt;
    std::optional<std::string> loginName = std::nullopt;
};

// A message can only leave a text blank. Every player has a name, so a blank one is hidden, and a blank tag with it.
Marcher marcherOf(Long portrait, const std::string& allyFlag, const std::string& loginName);

}  // namespace qelt
