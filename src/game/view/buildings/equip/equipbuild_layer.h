// The blacksmith's panel in the building menu: the running forging with its speed-up and cancel, and the ways to
// the forge, the alloy inlay, the fusion and the warehouse.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"

namespace qelt {

class equipbuildLayer : public Screen {
public:
    void onShowEquipBuild(const PlotArgs& plot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void onInit();
    void updatemake();
    void onSpeedUp();
    void onCancel();
    void openOther(int tag);

    int _pos = 0;
    int _bid = 0;
    int _lv = 0;
    bool _start = false;  // the forge panel shows
};

}  // namespace qelt
