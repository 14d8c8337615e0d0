// Who is about to be scouted, and what the scout costs.
#pragma once

#include "framework/upward/dialogs.h"
#include "game/hud/hud_element.h"

namespace qelt {

class PlayerCard : public HudDialog {
public:
    static constexpr HudSlot kSlot{"peek", "hudPeek", HudDepth::Dialog};

    PlayerCard() : HudDialog(CloseOrder::Peek) {}
    void showPeek(const PeekCard& card, std::function<void()> onScout);
};

}  // namespace qelt
