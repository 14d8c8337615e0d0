// Says for two seconds that a building has been built, or has reached a new level.
#pragma once

#include "game/hud/hud_element.h"
#include "native/numbers.h"

namespace qelt {

class BuildNotice : public HudElement {
public:
    static constexpr HudSlot kSlot{"warning_2", "hudBuilt", HudDepth::Toast};

    // Nothing for the headquarters, which has a celebration of its own.
    void onShowQueQueTips(int bid, Long level);

private:
    void onCreate() override;
};

}  // namespace qelt
