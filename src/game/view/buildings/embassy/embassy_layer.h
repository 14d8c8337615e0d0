// The embassy's screen: the allies' troops that are stationed in the city, and sending them home.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "game/kit/inner_panel.h"
#include "message/answer.h"
#include "native/net_table.h"

namespace qelt {

struct Reinforcements;
struct TroopById;
using SendBackResult = Answer<TroopById>;

class embassyLayer : public Screen {
public:
    void onShowEmbassy(const PlotArgs& plot);
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void onReinforcements(const Reinforcements& result);
    void onSentBack(const SendBackResult& result);
    void redraw();
    void fillTroop(Widget& card, int number);
    void showDetail(Id troop);
    void closeDetail();
    void sendAllBack();

    int _bid = 0;
    int _lv = 0;
    NetTable enforceInfo;
    Id _detailed = 0;  // the troop in the popup
    bool ifAllBack = false;
    InnerPanel _detail;  // one troop's squads
};

}  // namespace qelt
