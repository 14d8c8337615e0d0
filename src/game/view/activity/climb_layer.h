// The tower climb: the player walks up a tower floor by floor, opens chests, fights zombie troops and frees captives,
// all for stamina, while the event's mall offers its timed bargains along the bottom.
#pragma once

#include <optional>
#include <vector>

#include "framework/screen.h"
#include "message/answer.h"
#include "message/events/towers.h"

namespace qelt {

struct Drops;
struct MallBought;
using MallPurchase = Answer<MallBought>;
class Skeleton;
class Sprite;

class towerfightLayer : public Screen {
public:
    void onShowtowerfight();

private:
    struct NpcHealth {
        Count startHp = 0, endHp = 0;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void getinfo();
    void send(ClimbAction action);
    bool checkTi();
    Count staminaNow() const;

    void ontowerfightAction(const ClimbResult& result);
    void onSNEvtTower(bool moved);
    void onSNEvtMall(Long reason);
    void onEvtMallBuy(const MallPurchase& purchase);
    void popRewardDialog(const Drops& drops);

    void refreshUI();
    void checkStep();
    void checkSence();
    void npcLeaves();
    void showReady();

    void onTouch();
    void onHit(ClimbAttack attack);
    void openTroops();
    void setTroops(const MarchChoice& troops);
    void onHelp();
    void onAddT();
    void update();
    void showMall();
    void fillOffer(Widget& icon, Id id);
    void getMall(Id offer);

    void playWalk();
    void playFloorChange();
    void playAttack();
    void playSpecialAttack();
    void impact(Widget& panel, Vec2 at, float scale, float holeScale);
    void callForHelp();
    void playRescue();

    std::optional<MarchChoice> _params;
    std::optional<NpcHealth> _npc;
    bool _isget = false;
    bool _first = true;
    std::optional<ClimbOutcome> _info;
    Handle<Skeleton> _box;
    Handle<Sprite> _captive;
    std::vector<Id> _offers;  // the mall's strip, from the left
};

}  // namespace qelt
