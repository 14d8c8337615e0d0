// The end of a fight: the win panel with the hero's experience and the drops, or the lose panel.
#include "engine/anim/skeleton.h"
#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/sounds.h"
#include "framework/upward/tutorial.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/view/pve/pve_looks.h"
#include "game/view/pve/pve_ui_layer.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {
constexpr Long kLastLevelNeed = 999999999;
constexpr float kRingMargin = 6;  // the glow stands just outside a dropped item's slot
constexpr float kExpStepSeconds = 0.01F;

}  // namespace

// Once a fight: a last tap's delayed call, end-now and a further tap may each ask for it.
void pveUILayer::showBattleEnd() {
    if (_ended || !_info) return;
    _ended = true;
    Widget& battle = child<Widget>("battle");
    battle.stopAllActions();
    battle.unscheduleUpdate();
    Widget& tap = child<Widget>("battle/field/tap");
    tap.stopAllActions();
    tap.setVisible(false);
    tap.setTouchable(false);
    switch (_info->fought.outcome) {
        case ZombieFightOutcome::Won: ShowWin(); break;
        case ZombieFightOutcome::Lost:
            show("lose");
            _battle.hide();
            child<Widget>("lose").setTouchable(true);
            loseIsShow = true;
            playSound(sound::Lose);
            break;
        default:
            // No result to show, and the popup keeps no back handler: it closes rather than leave the player
            // before a fight whose buttons no longer answer.
            onEndBattle();
            break;
    }
}

void pveUILayer::ShowWin() {
    show("win");
    _battle.hide();
    const ZombieFight& fight = *_info;
    const ConstTableRow hero = dd.heros.findRow("hid", fight.fought.hid);
    const HeroRow* kind = hero ? dd.cfgHero.find(hero["id"]) : nullptr;
    const Long level = hero["level"];
    const HeroLevelRow* next = kind ? dd.cfgHeroUp.find(kind->star, level + 1) : nullptr;
    const Long need = next ? next->levelupexp : kLastLevelNeed;

    child<Widget>("win/inner/heroIcon").setPicture(getHeroIcon(hero.as<int>("id")));
    const std::string name = !hero.text("name").empty() ? hero.text("name") : kind ? langString(kind->name) : "";
    child<Widget>("win/inner/heroName").setText(nameLevel(name, level));

    _exp = zombie_field::ExpBar::of(fight.fought.exp, fight.fought.expGained, need);
    auto& bar = child<ProgressBar>("win/inner/expBar");
    const auto step = [this] {
        _exp.step();
        child<ProgressBar>("win/inner/expBar")
            .setPercent(_exp.need > 0 ? 100 * double(_exp.value) / double(_exp.need) : 0);
        child<Widget>("win/inner/expBar/expText").setText(partOf(_exp.shown(), _exp.need));
        if (_exp.done()) child("win/inner/expBar").stopAllActions();
    };
    bar.stopAllActions();
    step();
    if (!_exp.done()) schedule(bar, step, kExpStepSeconds);

    auto& drops = child<Widget>("win/inner/drops");
    drops.content().removeAllChildren();
    _drops.clear();
    int position = 0;
    for (const Gift& gift : fight.drops) {
        if (pve_looks::rewardIcon(gift).empty()) continue;
        Widget& slot = addRewardSlot(drops, gift, ++position);
        addRewardGlow(slot.child("icon"), slot.size().width + kRingMargin);
    }

    Widget& result = child<Widget>("win/inner/result");
    result.removeAllChildren();
    auto& glory = result.add<Skeleton>("images/pve/PVEshengli");
    // The cup stands under the ribbon, so that its stars show.
    constexpr float kUnderRibbon = 45;
    glory.setPosition(result.size().centre() - Vec2{0, kUnderRibbon});
    glory.loop("PVEshengli_animation");
    playSound(sound::Win);
    tutorial().GuideCheck();
}

void pveUILayer::endBattle() {
    onEndBattle();
}

void pveUILayer::onEndBattle() {
    child("battle").stopAllActions();
    stopAllActions();
    child("win/inner/result").removeAllChildren();
    _battle.hide();
    close();
}

}  // namespace qelt
