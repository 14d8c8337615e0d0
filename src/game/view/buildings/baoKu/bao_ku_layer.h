// The treasury's panel: each resource's stock against the amount that the treasury keeps from plunder.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"

namespace qelt {

class baoKuLayer : public Screen {
public:
    void onShowBaoKu(const PlotArgs& plot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void onInit();

    int _pos = 0;
    int _bid = 0;
    int _lv = 0;
};

}  // namespace qelt
