// Sending resources to an ally: an amount of each resource that both players' levels allow, chosen by slider or by
// number, held to what the player has and to what may arrive after tax, with the travelling time on the Send button.
#pragma once

#include <array>
#include <map>

#include "engine/ui/edit_box.h"
#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "game/kit/inner_panel.h"
#include "state/rules/transport.h"

namespace qelt {

class Slider;

class transportLayer : public Screen {
public:
    void onShowTransportLayer(const TransportReceiver& receiver);
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void initCfg();
    TransportTerms terms() const;
    void updateGold();
    void resetList();
    void updateList();
    void updateInfo();
    void updateResNum(Resource resource, Count proposal, bool typed);
    void sliderEvent(Resource resource, double percent);
    void editBoxTextEventHandle(Resource resource, EditBox& box, EditEvent event);
    void showTime();
    void reset();
    void onGo();
    void onResourceTransport(Code code);
    void openPop();
    void fillTax(Widget& row, Long level);
    void closePop();

    TransportReceiver _params;
    InnerPanel _tax;                               // the carrying capacity and tax of each level
    std::array<Count, 5> _ress{};                  // by resource id, stone first, as the request carries them
    std::map<Long, TransportTerms> _cfgTransport;  // by level
    bool _timeShown = false;
    std::size_t _taxLevels = 0;  // the tax table's, from 1 while they follow each other
    Long _taxMine = 0;           // the player's level as the table opened
};

}  // namespace qelt
