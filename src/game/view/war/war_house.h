// The joint-operations centre: the alliance's rallies and the enemy rallies against its members, kept current from
// `myUnionBattle` every second.
#pragma once

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "native/net_table.h"

namespace qelt {

class warHouse : public Screen {
public:
    void onShowWarHouse(const PlotArgs& plot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void initWarList();
    void setTipsInfos();
    void fillRow(Widget& row, ConstTableRow war, Seconds now);
    void updateTime();
    void openWarInfo(Id leader);

    int pos = 0;
    int bid = 0;
    int lv = 0;
};

// The target line of an attack's row, empty when it has none to show.
std::string warTargetLine(ConstTableRow war);

}  // namespace qelt
