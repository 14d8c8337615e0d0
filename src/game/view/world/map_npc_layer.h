// The card of a zombie on the world map: what it drops, what an attack costs, and the way to the dispatch screen.
#pragma once

#include "framework/screen.h"
#include "framework/screens/troops.h"
#include "message/events/military.h"
#include "state/config/world_rows.h"

namespace qelt {

class mapnpcLayer : public Screen {
public:
    void onShowMapNpc(const MarchTarget& target);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void showNpc();
    void showEligibility();
    void showStamina();
    void updateActice();
    void getBossInfo();
    void onGetBoss(const MonsterDetail& detail);
    void showShieldTime(bool shielded);
    void onTips(Widget& icon);
    void hideTip();
    void gogogo();
    void offerStamina();
    void startRally();
    void march(MarchKind kind);
    void onSure();

    Id _id = 0;
    NpcRow _npc;
    MarchTarget _param;
    MonsterState _state{};
    Seconds _endTime = 0;
};

}  // namespace qelt
