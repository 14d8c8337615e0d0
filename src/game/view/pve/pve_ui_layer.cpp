/*
 * Runs the choice before a zombie fight and hands the fight over to its playback. Opening resets
 * the panels, picks a default hero, builds the reward and hero slots and starts the clock that
 * locks and unlocks the buttons. Tapping a hero changes _hid, and the fight request sends it with
 * _id. An accepted reply is kept in _info and written to the shared tables before the playback
 * starts. Each hero's slot carries the hero's hid as its tag, which is how later updates find the
 * slot again.
 */
#include "game/view/pve/pve_ui_layer.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/pve/pve_layer.h"
#include "game/view/pve/pve_looks.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

using namespace zombie_field;

constexpr int kBossStar = 5;
constexpr int kLeastHeroSlots = 5;
constexpr float kChosenScale = 1, kOtherScale = 0.8F, kChoiceSeconds = 0.25F;
constexpr Color kWhite{255, 255, 255}, kGreyIcon{128, 128, 128}, kGreyText{197, 197, 197};
constexpr float kTipSeconds = 2;
constexpr Vec2 kWeakTipOffset{73, 98}, kRewardTipOffset{200, 130};
constexpr int kTipsPerBox = 3;
constexpr Id kExpBonusEffect = 7;
constexpr float kLockedLabelDrop = 12;  // a locked button's label sits lower, over its countdown

// The row holds a maximum, a value and the time of that value. Read the three together through
// healthAt, since the value alone may be out of date.
Health healthOf(ConstTableRow hero) {
    return {hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
}

int healthPercent(ConstTableRow hero) {
    return percentOf(healthAt(healthOf(hero), getServerTime()), hero["PVEHpMax"]);
}

// In thousandths, as fillRewards divides by 1000. With several matching rows the last one counts,
// and with none the bonus is 0.
Long expBonus() {
    Long bonus = 0;
    for (const auto effect : dd.myeffect) {
        if (effect["id"] == kExpBonusEffect) bonus = effect["param"];
    }
    return bonus;
}

// The id column names the kind of hero and hid the single hero, so the name comes from the config
// row of the id.
std::string heroName(ConstTableRow hero) {
    const HeroRow* kind = dd.cfgHero.find(hero["id"]);
    return kind ? langString(kind->name) : "";
}

}  // namespace

void pveUILayer::onCreate() {
    setPanelName("pve");
    onTap("choose/fight", [this] { onBattle(); });
    onTap("choose/giveup", [this] { onGiveUp(); });
    onTap("battle/detail/attack", [this] { onAttack(); });
    onTap("battle/field/tap", [this] { onAttack(); });
    onTap("battle/detail/endNow", [this] { nowEnd(); });
    onTap("win/inner/winClose", [this] { endBattle(); });
    onTap("lose/inner/loseClose", [this] { endBattle(); });
    _battle.attach(child<Widget>("battle"), {.rise = InnerPanel::Rise::Effect, .box = &child<Widget>("battle/detail")});
    child<ListView>("battle/detail/log").setLineLimit(500);
    child<Widget>("win").setTouchable(true);
    // Saved before checkTime first moves the label, so that the unlocked position can be restored
    // later.
    _labelPlacement = child<Widget>("choose/giveup/label").placement();
    // A touch anywhere folds the reward tips away; the popup's own controls fold them too, since they take the touch.
    setTouchListener({.began = [this](const Touch&) {
        foldTips();
        return Claim::Decline;
    }});
}

void pveUILayer::foldTips() {
    for (const char* tip : {"tip1", "tip2"}) {
        Widget& box = child<Widget>(tip);
        if (!box.isVisible()) continue;
        box.stopAllActions();
        // The scale goes back to 1 only after the box is hidden; otherwise the next tip would open
        // at size zero.
        box.run(act::sequence(act::scaleTo(0.1F, 0), act::hide(), act::scaleTo(0, 1)));
    }
}

bool pveUILayer::onReturn() {
    onClose();
    return true;
}

void pveUILayer::onClose() {
    close();
    tutorial().GuideCheck();
}

void pveUILayer::onShowPve(const PveArgs& args) {
    // A missing map becomes an empty one, so onShow can search it without a null test. It then
    // finds no enemy and leaves the choice unfilled.
    _enemy = args.enemy ? args.enemy : std::make_shared<const std::map<int, PveEnemy>>();
    onInit(args.zombie);
}

void pveUILayer::onInit(Id zombie) {
    show("background", false);
    show("choose");
    for (const char* panel : {"battle", "win", "lose"}) show(panel, false);
    for (const char* tip : {"weakTip", "tip1", "tip2"}) show(tip, false);
    loseIsShow = false;
    // Together with the reset of _info this readies showBattleEnd for a new fight: it does nothing
    // without a fight, and nothing once _ended is set.
    _ended = false;
    child<Widget>("win/inner/result").setPicture("images/battle/result/img03_fight.png");
    child<Widget>("lose/inner/losePic").setPicture("images/battle/result/img02_fight.png");
    _info.reset();
    _turn = 0;
    _id = zombie;
    if (const ConstTableRow row = dd.myZombie.findRow("id", _id)) fillZombieSheet(row);
    fitZombie();
    onShow();
    // Comes after onShow, which picks _hid and builds the slots that are marked here.
    sureHero(_hid, true, false);
}

// On a taller stage the zombie grows to the stage's height, as far as its words keep two fifths of the stage's width:
// the longest name with its level and the longest words need that much.
void pveUILayer::fitZombie() {
    Widget& zombie = child<Widget>("choose/zombie");
    const auto& words = static_cast<const Widget&>(*child<Widget>("choose/name").parent());
    const float room = zombie.size().width + words.size().width;
    const float height = zombie.size().height;
    // If the zombie and the words are 800 wide together, a height of 600 gives a width of 480, the
    // cap, and a height of 400 gives a width of 400.
    zombie.setSize({std::min(height, room * 3 / 5), height});
}

void pveUILayer::onStart() {
    sureHero(_hid, true, false);
    whileOpen(
        qz.net->registerEvent(Qmb_hero_CityZombieFight, [this](const ZombieFight& fight) { onGetCityZombie(fight); }));
    // The period must stay at one second, because updateHP acts only on the exact second when a
    // health period is complete.
    every(1, [this] { updateHP(); });
}

void pveUILayer::onShow() {
    const ConstTableRow zombie = dd.myZombie.findRow("id", _id);
    if (!zombie) return;
    const auto enemy = _enemy->find(zombie.as<int>("info"));
    if (enemy == _enemy->end()) {
        // With no hero chosen, goBattle asks for one instead of sending a request.
        _hid = 0;
        return;
    }
    _hid = 0;
    // An idle hero whose id equals the zombie's info wins at once. Otherwise the highest level
    // among idle heroes is taken, the first one on a tie: levels 12, 20 and 20 give the second
    // hero. Starting from -1 lets a hero of level 0 count, and with no idle hero _hid stays 0.
    Long highest = -1;
    for (const auto hero : dd.heros) {
        if (hero["status"] != 0) continue;
        if (hero["id"] == zombie["info"]) {
            _hid = hero["hid"];
            break;
        }
        if (hero["level"] > highest) {
            highest = hero["level"];
            _hid = hero["hid"];
        }
    }

    _zombieid = zombie["info"];
    _level = zombie["level"];
    child<Widget>("choose/zombie").setPicture(getZombieImg(_zombieid));
    _time = zombie["time"];
    Widget& panel = child<Widget>("choose");
    // Drops the clock of an earlier opening, so that clocks do not pile up on the panel. The
    // direct call to checkTime sets the locks without waiting a second, and it needs _time, set
    // just before.
    panel.stopAllActions();
    checkTime();
    schedule(
        panel, [this] { checkTime(); }, 1);

    const bool boss = zombie["star"] == kBossStar;
    show("choose/star", boss);
    show("choose/boss", boss);
    if (boss) child<Widget>("choose/star").setText("00000");
    child<Widget>("choose/name").setText(nameLevel(enemy->second.name, _level));
    child<Widget>("choose/disc").setText(enemy->second.tips);
    fillRewards(zombie.text("show"));
    fillHeroes();
}

// Hero experience is added up into one figure and takes neither a slot nor a position; each other
// gift gets a slot numbered from 1. An experience of 2000 with a bonus of 100 shows 2000 and +200.
void pveUILayer::fillRewards(const std::string& rewards) {
    auto& list = child<Widget>("choose/rewards");
    list.content().removeAllChildren();
    _rewards.clear();
    Count exp = 0;
    int position = 0;
    for (const Gift& gift : giftPack(rewards)) {
        if (gift.kind == GiftKind::HeroExp) {
            exp += gift.count;
            continue;
        }
        addRewardSlot(list, gift, ++position);
    }
    child<Widget>("choose/exp").setText(std::to_string(exp));
    child<Widget>("choose/expBonus").setText(fmt::format(" +{}", exp * expBonus() / 1000));
}

// Serves both the choice and the win panel. The list's address tells them apart: only the choice
// shows names under its slots, and each panel keeps its own record of what is shown. The position
// counts from 1 and later selects the tip box.
Widget& pveUILayer::addRewardSlot(Widget& list, const Gift& gift, int position) {
    auto& slot = list.addClone<ItemSlot>(child<Widget>("rewardSlot"));
    const std::string icon = pve_looks::rewardIcon(gift);
    if (icon.empty()) return slot;  // shown bare, and no tip
    slot.setItem(icon, pve_looks::rewardQuality(gift), showKM(gift.count));
    const bool choice = &list == &child<Widget>("choose/rewards");
    if (choice) {
        slot.setText("title", pve_looks::rewardName(gift));
        slot.show("title");
    }
    std::vector<Shown>& shown = choice ? _rewards : _drops;
    shown.push_back({gift, position});
    // The tap holds its own copy of the entry, so it does not depend on the vector, which may grow
    // or be cleared.
    slot.onTap([this, entry = shown.back()](Widget& sender) { skipDialog(entry, sender); });
    return slot;
}

void pveUILayer::fillHeroes() {
    auto& list = child<Widget>("choose/heroes");
    list.content().removeAllChildren();
    const Widget& model = child<Widget>("heroSlot");
    // Three heroes give five slots, the last two drawn as locked; seven heroes give seven.
    const int slots = std::max(kLeastHeroSlots, dd.heros.rowCount());
    for (int n = 1; n <= slots; ++n) {
        auto& slot = list.addClone(model);
        slot.setScale(kOtherScale);
        slot.setZOrder(0);
        if (n > dd.heros.rowCount()) {
            slot.setTouchable(false);
            slot.show("mark", false);
            slot.show("hp", false);
            slot.setPicture("icon", "images/icon/hero/lock/1.png");
            slot.setText("name", "");
            continue;
        }
        const ConstTableRow hero = dd.heros.row(n);
        const HeroRow* kind = dd.cfgHero.find(hero["id"]);
        // sureHero, updateHP and showTooWeak find a hero's slot by this tag.
        slot.setTag(Tag(hero["hid"]));
        // The file number is the kind's pic plus 10, so a pic of 4 draws 14.png. A hero without a
        // config row draws 11.png.
        slot.setPicture("icon", fmt::format("images/icon/hero/{}.png", 10 + (kind ? kind->pic : 1)));
        slot.setText("name", heroName(hero));
        slot.setText("mark/level", std::to_string(hero["level"]));
        slot.child<ProgressBar>("hp").setPercent(healthPercent(hero));
        slot.setTouchable(hero["status"] == 0);
        if (hero["status"] == 0) {
            slot.onTap([this, hid = hero["hid"]] {
                foldTips();
                sureHero(hid, true, false);
            });
        }
    }
}

// Marks one slot as chosen and returns the others to their plain look, so it can be called again
// at will. With show false it only removes the ticks and leaves _hid alone.
void pveUILayer::sureHero(Id hid, bool show, bool noAnimation) {
    const float seconds = noAnimation ? 0 : kChoiceSeconds;
    for (const Ref<Node>& node : child<Widget>("choose/heroes").content().children()) {
        auto& slot = static_cast<Widget&>(*node);
        slot.show("tick", false);
        if (!show) continue;
        // A hid of 0 means no choice, so it must not match a slot whose tag is 0.
        const bool chosen = slot.tag() == Tag(hid) && hid > 0;
        slot.show("tick", chosen);
        // The chosen slot is drawn larger than the rest, so it is raised above its neighbours.
        slot.setZOrder(chosen ? 1 : 0);
        slot.child<Widget>("icon").setColor(chosen ? kWhite : kGreyIcon);
        slot.child<Widget>("name").setColor(chosen ? kWhite : kGreyText);
        slot.child<Widget>("mark/level").setColor(chosen ? kWhite : kGreyText);
        slot.child<Widget>("mark").setSkin(chosen ? "gold" : "level");
        slot.stopAllActions();
        slot.run(act::scaleTo(seconds, chosen ? kChosenScale : kOtherScale));
    }
    if (show) _hid = hid;
}

void pveUILayer::checkTime() {
    const Seconds now = getServerTime();
    // A value in left locks the button and shows the countdown; no value opens the button and
    // hides it.
    const auto lock = [this](const char* button, const char* countdown, std::optional<Seconds> left) {
        auto& target = child<Button>(button);
        target.setBright(!left);
        target.setTouchable(!left);
        auto& label = target.child<Widget>("label");
        label.setColor(left ? Color{116, 123, 125} : kWhite);
        // Starts from the saved placement on each call, so the drop does not add up from second to
        // second. Both buttons use the placement taken from the give-up button.
        Placement placed = _labelPlacement;
        if (left) placed.down.centre = Length{kLockedLabelDrop, 0.5F};  // from the top: below the middle
        label.setPlacement(placed);
        show(countdown, left.has_value());
        if (left) child<Widget>(countdown).setText(getDateByTimes(*left));
    };
    lock("choose/giveup", "choose/giveupTime", giveUpLockLeft(_time, now));
    // An end at 1000 and a clock at 940 leave 60 seconds. Whether the button is locked is decided
    // by fightLocked, not by this difference.
    const Seconds coolDown = dd.cityZombieCD - now;
    lock("choose/fight", "choose/fightTime",
         fightLocked(dd.cityZombieCD, now) ? std::optional<Seconds>(coolDown) : std::nullopt);
}

void pveUILayer::updateHP() {
    const Seconds now = getServerTime();
    for (const Ref<Node>& node : child<Widget>("choose/heroes").content().children()) {
        const ConstTableRow hero = dd.heros.findRow("hid", Long(node->tag()));
        // Skips slots without a hero, and redraws a bar only when whole periods have passed since
        // the stored time. If the period were 60 and the stored time 1000, the bar would change at
        // 1060 and 1120.
        if (!hero || (now - hero["PVEHpTime"]) % kHealthPeriod != 0) continue;
        node->child<ProgressBar>("hp").setPercent(healthPercent(hero));
    }
}

void pveUILayer::onBattle() {
    if (auto* fight = pop.getShowing<pveUILayer>(screen::pve)) fight->goBattle();
}

void pveUILayer::goBattle() {
    foldTips();
    if (_hid <= 0) return tip("请选择出战英雄");
    // Checked again here because a slot's touchability is set when the slots are built, and the
    // hero's status may have changed since.
    if (dd.heros.findRow("hid", _hid)["status"] != 0) return tip("请选择空闲英雄");
    qz.net->rpc(cityZombieFightRequest(_id, _hid), Mask::Clear);
}

void pveUILayer::onGiveUp() {
    foldTips();
    // Nothing is sent until the player confirms.
    dialogs().onShowSure(*this, {.title = langString("放弃确认"),
                                 .text = langString("放弃后会重新生成一个僵尸，\n是否确认要放弃战斗"),
                                 .onConfirm = [this] { qz.net->rpc(replaceZombieRequest(_id), Mask::Clear); },
                                 .look = SureLook::RedTitle});
}

// A failed replacement leaves the popup open. On success the field is told to update this zombie
// before the popup closes, but only while the field's scene is the current one.
void pveUILayer::onFreshCityZombie(Code code) {
    if (!code.ok()) return;
    pveLayer* field = findPve();
    if (!field || !isCurrentScene(SceneKind::Pve)) return;
    field->updateZombie(_id);
    close();
}

void pveUILayer::onGetCityZombie(const ZombieFight& fight) {
    // Tested before refuse, so that this answer gets a bubble beside the hero. _info is set only
    // after both tests, so a refused fight leaves no result to show.
    if (fight.code == kTooWeak) return showTooWeak();
    if (refuse(fight.code)) return;
    _info = fight;
    // The shared tables are brought up to date before the playback: checkTime reads the cooldown
    // from here, and the health bars read the hero's row.
    dd.cityZombieCD = fight.fought.coolDownEnd;
    if (const TableRow hero = dd.heros.findRow("hid", fight.fought.hid)) {
        hero.set("PVEHpMax", fight.fought.health.PVEHpMax)
            .set("PVEHpNow", fight.fought.health.PVEHpNow)
            .set("PVEHpTime", fight.fought.health.PVEHpTime);
    }
    onShowBattle();
}

void pveUILayer::showTooWeak() {
    Node* slot = child<Widget>("choose/heroes").content().findChild(Tag(_hid));
    const ConstTableRow hero = dd.heros.findRow("hid", _hid);
    if (!slot || !hero || _hid <= 0) return;
    // At full health the hero says that the zombie is too strong; below it, that the hero's own
    // strength is short. With a maximum of 100, a present health of 80 gives the second text.
    const bool full = healthAt(healthOf(hero), getServerTime()) >= hero["PVEHpMax"];
    auto& tip = child<Widget>("weakTip");
    tip.setText("label", langString(full ? "它太强了，我没有胜算" : "我的体力不足"));
    // The slot sits inside the list's content, so its centre goes through screen coordinates into
    // the popup's own.
    tip.setPosition(pve_looks::keptOnScreen(toLocal(slot->toScreen(slot->size().centre())) + kWeakTipOffset, tip));
    tip.stopAllActions();
    tip.setVisible(true);
    tip.run(act::sequence(act::delay(kTipSeconds), act::hide()));
}

void pveUILayer::skipDialog(const Shown& shown, Widget& slot) {
    // The first three rewards use tip1 and later ones tip2. The other box is hidden at once, so
    // that two tips do not stand together.
    auto& box = child<Widget>(shown.position <= kTipsPerBox ? "tip1" : "tip2");
    show(shown.position <= kTipsPerBox ? "tip2" : "tip1", false);
    const pve_looks::RewardTip tip = pve_looks::rewardTip(shown.gift);
    box.setText("label", tip.text);
    box.child<Widget>("label").setColor(tip.color);
    // The offset runs from the slot's lower left corner to the tip's, so that the tip rises beside the reward
    // list's heading instead of over it.
    const Size size = box.size();
    // setPosition takes the centre, so half the box is added to the corner. A slot corner at 50,
    // 60 puts the tip's corner at 250, 190, and a box of 300 by 100 then has its centre at 400,
    // 240 before the screen limits apply.
    const Vec2 corner = toLocal(slot.toScreen(Vec2{0, 0})) + kRewardTipOffset;
    box.setPosition(pve_looks::keptOnScreen(corner + Vec2{size.width / 2, size.height / 2}, box));
    box.stopAllActions();
    // A fold may have been stopped halfway, leaving the box shrunken.
    box.setScale(1);
    box.setVisible(true);
    box.run(act::sequence(act::delay(kTipSeconds), act::hide()));
}

// Stops running actions and the battle's updates first, then empties what they work on. The attack
// button is made touchable again for the next fight. The pictures dropped here are set again by
// onInit and onShow.
void pveUILayer::onEnd() {
    stopAllActions();
    for (const char* panel : {"choose", "battle", "win/inner/expBar", "choose/heroes", "weakTip", "tip1", "tip2"}) {
        child(panel).stopAllActions();
    }
    child("battle").unscheduleUpdate();
    for (const char* list : {"choose/rewards", "choose/heroes", "win/inner/drops"})
        child<Widget>(list).content().removeAllChildren();
    child("battle/effects").removeAllChildren();
    child<Widget>("battle/detail/attack").setTouchable(true);
    for (const char* picture : {"lose/inner/losePic", "win/inner/result", "choose/zombie"}) {
        child<Widget>(picture).setPicture(kNoPicture);
        child(picture).removeAllChildren();
    }
    _info.reset();
    _rewards.clear();
    _drops.clear();
    show("background", false);
}

}  // namespace qelt
