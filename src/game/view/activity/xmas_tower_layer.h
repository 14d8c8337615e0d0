// The Christmas tower: three difficulties of ten chapters of four stages. The player picks a stage, fights it with
// the march dialog's troops, watches the count to the result, and claims the presents of the stars won.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/events/towers.h"
#include "state/rules/towers.h"

namespace qelt {

class GiftSlot;
class Skeleton;

class TowerXmasLayer : public Screen {
public:
    void onShowTowerXmas();

    // A row of `cfg_christmas_copy`.
    struct Stage {
        Id npcid = 0;
        std::string reward, tips;
    };
    // A row of `cfg_christmas_copy_reward`.
    struct Tier {
        Long diff = 0;  // difficulty × 10 + tier
        Count star_num = 0;
        std::string reward;
    };

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void InitData();
    void initPageView();
    void getInfo();
    void onTowerXmasAction(const XmasTowerResult& result);
    void onFight(const MarchChoice& troops);

    void onSelectDif(int difficulty);
    void selectDiff(int difficulty);
    void xuanzhang();
    void onLeft();
    void onRight();
    void showList();
    void drawStages();
    StageState stateOf(int chapter, int stage) const;
    XmasRecord recordOf(int difficulty) const;

    void onSendArmy(int stage);
    void showPop1(int stage);
    void onFightButton();
    void onClosePop1();
    void showWin();
    void showResult();
    void onCloseWin();
    void playPath(int stage);

    void updateJiang();
    void onOpenPop2();
    void showItemByIndex(int page);
    void onSure();
    void onShowTips(const GiftSlot& slot);

    Widget* chapterPanel() const;
    Skeleton* markerOf(int stage) const;

    int _Difficulty = 1;
    int _zhang = 1;
    Long _shownStage = 0;  // the stage whose panel shows, as its id
    Long _fightId = 0;     // the stage that the troops are chosen for
    std::optional<XmasOutcome> _info;
    std::map<int, XmasRecord> _record;
    std::vector<Gift> _list;
    std::map<Id, Stage> _christmas;
    std::map<Id, Tier> _christmas_reward;
    bool _isShow = false;
    Handle<Widget> _chapter;
    std::array<Handle<Skeleton>, 4> _markers;  // each stage's on the chapter's panel
    Handle<Skeleton> _bell;
    InnerPanel _stage;                 // the stage tapped, which also counts down a fight sent from it
    InnerPanel _rewards, _win, _lose;  // the tiers' rewards, and a fight's result
};

}  // namespace qelt
