// The headquarters' own page in the building menu: the city's name, the commander's power, what the level allows,
// and the two hero offices.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "framework/screens/heroes.h"

namespace qelt {

class mainbaseLayer : public Screen, public MaskingView {
public:
    mainbaseLayer() { setPanelName("mainbaseLayer"); }

    void onShowBase(const PlotArgs& plot);
    bool onReturn() override;
    void closeMasking() override;
    void updates();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    void onInit();
    void openRename(bool sound);
    void openProfile(bool sound);
    void openOffice(int office, bool sound);

    int _pos = 0;
    int _bid = 1;
    int _lv = 0;
};

}  // namespace qelt
