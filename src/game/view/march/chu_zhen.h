// The dispatch screen, on which every march is composed: its hero, its soldiers, and whether the alchemist goes.
#pragma once

#include "framework/screen.h"
#include "framework/screens/troops.h"
#include "game/kit/inner_panel.h"
#include "message/answer.h"
#include "state/rules/march.h"

namespace qelt {

struct DistrictCoreDetail;
struct ExpeditionResult;
struct PropResult;
struct ReinforceRoomLeft;
using ReinforceRoom = Answer<ReinforceRoomLeft>;
class ConstTableRow;

class chuZhen : public Screen {
public:
    void onShowWarChuZhen(const MarchTarget& target);
    bool onReturn() override;

private:
    enum class Source { Slider, Input };

    // Composing: chu_zhen.cpp
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void doSelectHero(Id hid);
    void blinkHeroSlot(bool blinks);
    void showHeroList();
    void fillHeroRow(Widget& row, ConstTableRow hero);
    void initArmys();
    void addAlchemistRow();
    void addSoldierRow(Id soldier, Count own);
    void setNum(Id soldier, Count wanted, Source source);
    void onPowerful();
    void showFigures();

    // Sending: march_press.cpp
    void listen();
    void gogogo();
    bool refuseMarch(std::optional<std::string_view> refusal);
    void dispatch();
    void showWaitingTime();
    void startRally();
    void onExpedition(const ExpeditionResult& result);
    void onChuZhenLimit(const ReinforceRoom& room);
    void onchulimit(const DistrictCoreDetail& core);
    void onPropUse(const PropResult& result);

    MarchTarget _params;
    MarchChoice _choice;
    Count _max = 0;
    bool _UsePower = false;  // auto-fill has been used, so an empty hero slot blinks
    InnerPanel _heroes;      // the heroes to lead the march
    InnerPanel _waiting;     // a rally's waiting time
};

}  // namespace qelt
