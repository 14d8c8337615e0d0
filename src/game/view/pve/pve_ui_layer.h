// The fight against a zombie of the field: the player picks a hero, the server fights, and the popup plays the
// turns back one tap at a time before it shows the win or the loss. The choice is in pve_ui_layer.cpp, the playback
// in pve_battle.cpp and the result in pve_result.cpp.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "game/kit/inner_panel.h"
#include "message/city/outskirts.h"
#include "message/hero_message.h"
#include "state/lang.h"
#include "state/rules/zombie_field.h"

namespace qelt {

class ProgressBar;

class pveUILayer : public Screen, public ZombieFightView {
public:
    void onShowPve(const PveArgs& args);

    void onFreshCityZombie(Code code) override;

private:
    // A reward's slot remembers what it shows, and where, for its tip.
    struct Shown {
        Gift gift;
        int position = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    // The choice's ‹, the one way back: the popup has no back key of its own.
    bool onReturn() override;
    void onClose();

    // The choice of hero.
    void onInit(Id zombie);
    void onShow();
    void fillRewards(const std::string& rewards);
    void fillHeroes();
    void sureHero(Id hid, bool show, bool noAnimation);
    void checkTime();
    void updateHP();
    void onBattle();
    void goBattle();
    void onGiveUp();
    void onGetCityZombie(const ZombieFight& fight);
    void showTooWeak();
    void skipDialog(const Shown& shown, Widget& slot);
    void foldTips();
    Widget& addRewardSlot(Widget& list, const Gift& gift, int position);

    // The playback.
    void fillZombieSheet(ConstTableRow zombie);
    void fitZombie();
    void fillHeroSheet(ConstTableRow hero);
    void onShowBattle();
    void onAttack();
    void nowEnd();
    void updateInfo();
    // The text is a source text, filled with the params.
    void addTips(int kind, const std::string& text, Long number = 0, const TextParams& params = {});
    void addAttackEF();
    void shakeOnce();
    void burst(Vec2 at, const std::string& movement, float scale, const std::string& mark, float markScale);
    void flash(const std::string& skeleton, const std::string& animation, Vec2 at);
    void criticalHit();
    void moveBars(const ZombieTurn& turn);
    void barsStopped();
    void showHealth(ProgressBar& bar, const std::string& caption, Long value, Long most);

    // The result.
    void showBattleEnd();
    void ShowWin();
    void endBattle();
    void onEndBattle();

    Id _id = 0;
    std::shared_ptr<const std::map<int, PveEnemy>> _enemy;
    Long _zombieid = 0;
    Long _level = 0;
    Seconds _time = 0;
    Placement _labelPlacement;  // of the give-up button's label: where an open button has it
    Id _hid = 0;
    std::optional<ZombieFight> _info;
    InnerPanel _battle;  // the fight, whose log rises from below; its result takes its place
    std::size_t _turn = 0;
    bool loseIsShow = false;
    bool _ended = false;  // the result of this fight has been shown
    Long _zombieStart = 0, _heroStart = 0, _heroMost = 0;
    zombie_field::FallingBar _blue, _red;
    zombie_field::ExpBar _exp;
    std::vector<Shown> _rewards, _drops;
};

}  // namespace qelt
