// The watchtower's screen: the marches that are on their way to the player.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "native/net_table.h"

namespace qelt {

struct IncomingMarch;

class towerLayer : public Screen {
public:
    void onShowTower(const PlotArgs& plot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showinfo();
    void updateinfo();
    Widget& addItem(ConstTableRow march);
    void itemEvent(Id march);
    void notify(std::optional<Id> gone);
    void notifyYun(const std::optional<IncomingMarch>& march);

    int _bid = 0;
    int _lv = 0;
    std::optional<Id> _transport;  // the one that was asked about; other details are the detail screen's
};

}  // namespace qelt
