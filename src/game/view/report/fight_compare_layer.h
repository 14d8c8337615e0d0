// The fight comparison: for each bonus, technology and condition, which side of a fight was ahead and by how much.
#pragma once

#include "framework/screen.h"
#include "message/fight_report.h"

namespace qelt {

class fightCompareLayer : public Screen {
public:
    bool onShowFightCompare(const FightComparison& block);

private:
    void onEnd() override;
    void onShow();

    FightComparison _info;
};

}  // namespace qelt
