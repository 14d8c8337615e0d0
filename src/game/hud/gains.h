// What the player has just gained, shown for a moment over the HUD.
#pragma once

#include "game/hud/hud_element.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

inline constexpr Color kGainGreen{7, 159, 0};

// "+amount" under the resource's figure, unless a screen covers the top bar.
void addResLabel(Resource resource, Count amount);
// The item's icon drops from the middle of the screen toward the bag.
void dropFoundItem(int item);

class PowerGain : public HudElement {
public:
    static constexpr HudSlot kSlot{"power", "hudPower", HudDepth::Toast};

    // While it shows, only its number changes.
    void showGain(Count gain);

private:
    void onCreate() override;
};

}  // namespace qelt
