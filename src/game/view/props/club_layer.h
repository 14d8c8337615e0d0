// The club: the way to the prize wheel, the holiday wheel while its window is open, the slot machine and the
// invitation codes.
#pragma once

#include "framework/screen.h"

namespace qelt {

class clubLayer : public Screen {
public:
    void onShowClubLayer();

private:
    void onCreate() override;
    void onEnd() override;

    void onWheel(bool holiday);
    void placeEntries();
    void startMyAct();
    void stopMyAction();
    void starFlash(Widget& entry);
    void pearlsFlash(Widget& entry, bool startLit);

    Handle<Widget> _holiday;  // the holiday wheel's entry, a copy of the wheel's, while its window is open
};

}  // namespace qelt
