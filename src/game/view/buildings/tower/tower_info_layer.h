// One incoming march, with its hero and soldiers as far as the watchtower makes them out.
#pragma once

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "native/numbers.h"

namespace qelt {

class NetTable;
struct IncomingMarch;

class towerInfoLayer : public Screen {
public:
    void onShowTowerInfo(Id march);

private:
    void onStart() override;

    void showMarch(const IncomingMarch& march);
    void showStrength(const IncomingMarch& march);
    void showSoldiers(const NetTable& parties);
    void update();

    Id _troopID = 0;
    Seconds _start = 0;
    Seconds _arrival = 0;
    Handle<Widget> _row;
};

}  // namespace qelt
