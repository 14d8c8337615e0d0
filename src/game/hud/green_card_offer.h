// Offers one Green Card, which admits troops to a stronghold.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

class GreenCardOffer : public HudDialog {
public:
    static constexpr HudSlot kSlot{"tool", "hudTool", HudDepth::Dialog};

    void onShowTools();

private:
    void onCreate() override;
    void onToolSure();
};

}  // namespace qelt
