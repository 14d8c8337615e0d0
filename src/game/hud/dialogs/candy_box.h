// What came of grabbing at a lucky-gold packet.
#pragma once

#include "framework/upward/dialogs.h"
#include "game/hud/hud_element.h"

namespace qelt {

class CandyBox : public HudDialog {
public:
    static constexpr HudSlot kSlot{"besureEx", "hudCandyBox", HudDepth::Dialog};

    // The place in the closing order that CityUILayer::closePublic goes by.
    CandyBox() : HudDialog(CloseOrder::Candy) {}
    void onShowSureEx(CandyOutcome outcome, std::int64_t gold);

private:
    void onCreate() override;
    // Takes the candy list down too, as showList opens it from this box.
    void onEnd() override;
    void showOutcome(CandyOutcome outcome, std::int64_t gold);
    void showList();
    void goToOffer();
};

}  // namespace qelt
