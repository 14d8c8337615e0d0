// The screen of the siege workshop.
#pragma once

#include "game/view/buildings/barrack/troop_screen.h"

namespace qelt {

class gcsLayer : public TroopScreen {
public:
    void onShowGCS(const PlotArgs& plot);

private:
    bool onBefore() override;
    void onStart() override {}  // for the tutorial, which hears only of screens that have one
    void fillCards() override;
    void selectArmy(Id kind) override;
};

}  // namespace qelt
