// The watchtower's screen: the marches that are on their way to the player.
#pragma once

#include <optional>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "native/map_content.h"
#include "native/net_table.h"
#include "state/rules/watchtower.h"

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
    bool isListed(Tag army) const;
    void fillItem(Widget& item, int index);
    void itemEvent(Id march);
    void notify(std::optional<Id> gone);
    void notifyYun(const std::optional<IncomingMarch>& march);

    int _bid = 0;
    int _lv = 0;
    struct Listed {
        Tag army;
        MarchType kind;
        int from;
        Marcher marcher;
    };
    std::vector<Listed> _marches;  // in the order in which the tower saw them
    std::optional<Id> _transport;  // the one that was asked about; other details are the detail screen's
};

}  // namespace qelt
