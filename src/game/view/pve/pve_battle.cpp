// The fight played back: each tap plays one of the server's turns, with its log lines, effects and falling bars.
#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/effects.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/tutorial.h"
#include "framework/view_helpers.h"
#include "game/guide/lessons.h"
#include "game/view/pve/pve_ui_layer.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/hero_bonus.h"

namespace qelt {
namespace {

using namespace zombie_field;

constexpr float kResultDelay = 1.5F, kBarsDelay = 0.8F;
constexpr Color kHeadingLine{161, 175, 175}, kTurnLine{153, 167, 167};
constexpr int kHeadingFont = 22, kTurnFont = 20;
constexpr float kSlide = 300;

std::string sheetLine(const char* label, Long value) {
    return labelValue(langString(label), std::to_string(value), Colon::Narrow);
}

Long rounded(double value) {
    // Halves go up: 2.5 gives 3, and -2.5 gives -2.
    return Long(std::floor(value + 0.5));
}

struct Attribute {
    int index;
    const char* label;
};

}  // namespace

void pveUILayer::fillZombieSheet(ConstTableRow zombie) {
    child<Widget>("battle/field/zombieSheet/zombieAtt").setText(sheetLine("攻击", rounded(double(zombie["att"]))));
    child<Widget>("battle/field/zombieSheet/zombieDef").setText(sheetLine("防御", rounded(double(zombie["def"]))));
    // The order matters: the sheet has one line for a special, and the first column above 0 takes
    // it. With `sb` at 12.5 and `bj` at 30, and `mz` at 0, the line shows 13 under the label of
    // `sb`.
    constexpr std::pair<const char*, const char*> kSpecials[]{
        {"mz", "劈砍"}, {"sb", "火攻"}, {"bj", "狙击"}, {"kb", "枪械"}, {"hg", "搏击"}};
    // Hidden first, since a zombie with no special would otherwise keep the line of the one
    // before.
    show("battle/field/zombieSheet/zombieThird", false);
    for (const auto& [column, label] : kSpecials) {
        if (zombie[column] <= 0) continue;
        child<Widget>("battle/field/zombieSheet/zombieThird")
            .setText(sheetLine(label, rounded(double(zombie[column]))));
        show("battle/field/zombieSheet/zombieThird");
        break;
    }
}

void pveUILayer::fillHeroSheet(ConstTableRow hero) {
    const HeroRow* kind = dd.cfgHero.find(hero["id"]);
    show("battle/field/heroSheet/heroThird", false);
    // With no configuration row for the hero, the third line stays hidden and the other two keep
    // their text.
    if (!kind) return;
    const Long level = hero["level"];
    // The configured value grown to the hero's level, plus the gear bonus, which is looked up
    // under 900 plus the index: attack, index 1, asks for 901.
    const auto value = [&](int base, int growth, int index) {
        return grownAttribute(base, growth, level) + heroGearBonus(dd, dd.myCrystals, dd.myArms, hero, 900 + index);
    };
    // The fraction is cut before the hero's own extra is added: 120.7 with an extra of 15 shows
    // 135. The zombie's sheet rounds instead.
    child<Widget>("battle/field/heroSheet/heroAtt")
        .setText(sheetLine("攻击", Long(std::floor(value(kind->atk, kind->atkadd, 1))) + hero["PVEAct"]));
    child<Widget>("battle/field/heroSheet/heroDef")
        .setText(sheetLine("防御", Long(std::floor(value(kind->def, kind->defadd, 2))) + hero["PVEDfc"]));
    // Tried in this order, as on the zombie's sheet, so a hero with several of these shows the
    // first. The index belongs to the gear lookup and does not follow the order of the rows.
    const struct {
        int base, growth;
        Attribute attribute;
    } kThirds[]{{kind->shoot, kind->shootadd, {4, "劈砍"}},
                {kind->miss, kind->missadd, {8, "火焰"}},
                {kind->double_, kind->doubleadd, {7, "狙击"}},
                {kind->ddouble, kind->ddoubleadd, {6, "枪械"}},
                {kind->fire, kind->fireadd, {5, "搏击"}}};
    for (const auto& third : kThirds) {
        // The configured base alone decides; growth or gear on a base of 0 does not bring the line
        // up.
        if (third.base <= 0) continue;
        const Long shown = Long(std::floor(value(third.base, third.growth, third.attribute.index)));
        child<Widget>("battle/field/heroSheet/heroThird").setText(sheetLine(third.attribute.label, shown));
        show("battle/field/heroSheet/heroThird");
        break;
    }
}

void pveUILayer::showHealth(ProgressBar& bar, const std::string& caption, Long value, Long most) {
    // Values below 0 count as 0, and a maximum of 0 gives an empty bar instead of a division by
    // zero. 150 of 600 fills 25 percent.
    bar.setPercent(most > 0 ? 100 * double(std::max<Long>(value, 0)) / double(most) : 0);
    child<Widget>(caption).setText(partOf(std::max<Long>(value, 0), most));
}

// Sets up the playback of `_info`: it clears what an earlier fight left, fills both sheets from
// the first turn, and enables the taps that drive `onAttack`. Does nothing outside the PvE scene
// or without a fight.
void pveUILayer::onShowBattle() {
    if (!isCurrentScene(SceneKind::Pve) || !_info) return;
    const ZombieFight& fight = *_info;
    show("choose", false);
    // A fight that comes after another has ended is played afresh, not under the last one's result.
    _ended = false;
    loseIsShow = false;
    for (const char* panel : {"win", "lose"}) show(panel, false);
    child("battle").stopAllActions();
    // An earlier fight's bars may still be falling; their update would go on writing old values
    // over the new ones.
    child("battle").unscheduleUpdate();
    const ConstTableRow hero = dd.heros.findRow("hid", fight.fought.hid);
    if (hero) fillHeroSheet(hero);
    child<ListView>("battle/detail/log").content().removeAllChildren();
    _turn = 0;

    // In a turn, `b_blood` is the zombie's health and `r_blood` the hero's, both as the turn
    // begins. A fight without turns falls back on a default turn here and goes straight to its
    // result below.
    const ZombieTurn first = fight.fought.turns.empty() ? ZombieTurn{} : fight.fought.turns.front();
    _zombieStart = std::max<Long>(0, first.b_blood);
    _heroStart = std::max<Long>(0, first.r_blood);
    // The hero may enter already hurt: 300 of 400 starts the bar at 75 percent. If the hero is not
    // found, the starting health serves as the maximum, and the bar is full. The zombie's bar is
    // measured against its own start.
    _heroMost = hero ? hero["PVEHpMax"] : _heroStart;
    showHealth(child<ProgressBar>("battle/field/zombieSheet/zombieBar"), "battle/field/zombieSheet/zombieBar/zombieHp",
               _zombieStart, _zombieStart);
    showHealth(child<ProgressBar>("battle/field/heroSheet/heroBar"), "battle/field/heroSheet/heroBar/heroHp",
               _heroStart, _heroMost);
    const HeroRow* kind = hero ? dd.cfgHero.find(hero["id"]) : nullptr;
    child<Widget>("battle/field/heroSheet/heroName")
        .setText(nameLevel(kind ? langString(kind->name) : "", hero["level"]));
    const auto enemy = _enemy->find(int(_zombieid));
    child<Widget>("battle/field/zombieSheet/zombieName")
        .setText(nameLevel(enemy != _enemy->end() ? enemy->second.name : "", _level));
    child<Widget>("battle/field/heroPic").setPicture(getHeroImg(hero.as<int>("id")));
    child<Widget>("battle/field/zombiePic").setPicture(getZombieImg(_zombieid));
    // Value and end are equal, so neither bar has any way to fall yet.
    _blue = {_zombieStart, _zombieStart, 0};
    _red = {_heroStart, _heroStart, 0};
    addTips(1, "准备战斗！点击Tap攻击僵尸");

    // The two sides slide in from the edges.
    for (const auto& [name, from] : {std::pair{"battle/field/heroPic", -kSlide},
                                     {"battle/field/heroSheet", -kSlide},
                                     {"battle/field/zombiePic", kSlide},
                                     {"battle/field/zombieSheet", kSlide}}) {
        Widget& part = child<Widget>(name);
        const Vec2 place = part.position();
        part.stopAllActions();
        part.setPosition(place + Vec2{from, 0});
        part.setOpacity(100);
        part.run(act::parallel(act::backOut(act::moveTo(0.5F, place)), act::fadeIn(0.5F)));
    }
    Widget& tap = child<Widget>("battle/field/tap");
    tap.setVisible(true);
    tap.setTouchable(true);
    tap.stopAllActions();
    tap.setOpacity(0);
    tap.run(act::fadeIn(1));
    Widget& label = tap.child<Widget>("label");
    // The pulse never ends by itself, so the one from an earlier fight is stopped before another
    // is started.
    label.stopAllActions();
    label.run(act::forever(act::sequence(act::scaleTo(0.1F, 1.05F), act::scaleTo(0.1F, 0.95F))));
    child<Widget>("battle/detail/attack").setTouchable(true);

    show("battle/effects");
    _battle.show();
    show("background");
    if (fight.fought.turns.empty()) return showBattleEnd();
    Lessons::zombieFightShown();
}

// Plays one turn for each tap. `_turn` counts the turns already started, so once it is raised, the
// turn to play is at `_turn - 1`, which is where `updateInfo` and `addAttackEF` look; both must
// come after the increment.
void pveUILayer::onAttack() {
    if (loseIsShow || _ended || !_info) return;
    const std::vector<ZombieTurn>& turns = _info->fought.turns;
    if (_turn >= turns.size()) return;
    const std::size_t k = ++_turn;
    updateInfo();
    addAttackEF();
    // Both places to tap stay off until `barsStopped` turns them on again, so a turn cannot start
    // while the last one is still being shown.
    child<Widget>("battle/detail/attack").setTouchable(false);
    Widget& tap = child<Widget>("battle/field/tap");
    tap.setTouchable(false);
    tap.stopAllActions();
    tap.setOpacity(0);
    // `k` is also the index of the turn after this one. With 5 turns, the fifth tap makes `k` 5:
    // nothing follows, so the result comes after 1.5 seconds and the bars are not moved.
    if (k >= turns.size()) {
        performWithDelay(
            *this, [this] { showBattleEnd(); }, kResultDelay);
        return;
    }
    // A following row numbered 0 brings on the result as well, but here the bars still fall for
    // the turn just played.
    if (turns[k].turn == 0)
        performWithDelay(
            *this, [this] { showBattleEnd(); }, kResultDelay);
    const ZombieTurn& row = turns[k - 1];
    // The lambda holds its own copy of the turn, so it does not depend on `_info` staying the same
    // during the delay.
    performWithDelay(
        child("battle"), [this, row] { moveBars(row); }, kBarsDelay);
}

// Lets both bars fall from the health before the turn to that after it, a step on each update, and
// then hands over to `barsStopped`.
void pveUILayer::moveBars(const ZombieTurn& turn) {
    _blue = FallingBar::ofTurn(turn.b_blood, turn.b_e_blood);
    _red = FallingBar::ofTurn(turn.r_blood, turn.r_e_blood);
    child("battle").scheduleUpdate([this](float) {
        _blue.fall();
        _red.fall();
        showHealth(child<ProgressBar>("battle/field/zombieSheet/zombieBar"),
                   "battle/field/zombieSheet/zombieBar/zombieHp", _blue.value, _zombieStart);
        showHealth(child<ProgressBar>("battle/field/heroSheet/heroBar"), "battle/field/heroSheet/heroBar/heroHp",
                   _red.value, _heroMost);
        // Waits for the slower of the two. The test is for equality, so `fall` has to land exactly
        // on `end`; a step past it would keep the update running and the taps off.
        if (_blue.value == _blue.end && _red.value == _red.end) {
            child("battle").unscheduleUpdate();
            barsStopped();
        }
    });
}

void pveUILayer::barsStopped() {
    // The result may have come up while the bars were falling; the taps then stay off.
    if (_ended) return;
    Widget& tap = child<Widget>("battle/field/tap");
    // Taps are accepted only once the prompt has faded in, and the tutorial is checked after that,
    // when there is something to tap.
    tap.run(act::sequence(act::fadeIn(0.05F), act::call([this] {
                              child<Widget>("battle/field/tap").setTouchable(true);
                              child<Widget>("battle/detail/attack").setTouchable(true);
                              tutorial().GuideCheck();
                          })));
}

void pveUILayer::nowEnd() {
    showBattleEnd();
}

// Writes the log of the turn just started: a heading, the hero's blow and then the zombie's.
// Fields with `r_` belong to the hero's blow and those with `b_` to the zombie's.
void pveUILayer::updateInfo() {
    const ZombieTurn& t = _info->fought.turns[_turn - 1];
    addTips(1, "第{0}回合", 0, {_turn});
    if (t.r_mz == 0) {
        addTips(2, "攻击失误。");
    } else {
        // The three parts of the damage are shown as one loss: 100, 20 and 5 give -125.
        addTips(2, t.r_sx == 1 ? "僵尸受到了属性攻击" : "僵尸受到了攻击", -(t.r_normal + t.r_sxnum + t.r_power));
    }
    if (t.b_mz == 0) {
        addTips(2, "你避开了僵尸的攻击。");
    } else {
        addTips(2, t.b_sx == 1 ? "你受到了属性攻击" : "你受到了攻击", -(t.b_normal + t.b_sxnum + t.b_power));
    }
}

// Adds a line to the log from a copy of the `logLine` template. Kind 1 is a heading, and other
// kinds are plain lines of the turn.
void pveUILayer::addTips(int kind, const std::string& text, Long number, const TextParams& params) {
    auto& log = child<ListView>("battle/detail/log");
    auto& line = log.addClone(child<Widget>("logLine"));
    auto& label = line.child<Label>("text");
    label.setText(langString(text, params));
    label.setFontSize(kind == 1 ? kHeadingFont : kTurnFont);
    label.setColor(kind == 1 ? kHeadingLine : kTurnLine);
    // 0 stands for no number, so a blow that lands for 0 shows its text alone.
    line.show("number", number != 0);
    if (number != 0) line.setText("number", std::to_string(number));
    log.scrollToBottom(0.5F);
}

void pveUILayer::shakeOnce() {
    Widget& back = child<Widget>("background");
    // Four steps that end where they began, so that shakes running over each other leave it in its place.
    back.run(act::sequence(act::moveBy(0.04F, {10, 10}), act::moveBy(0.04F, {-10, 10}), act::moveBy(0.04F, {-10, -10}),
                           act::moveBy(0.04F, {10, -10})));
    shake(&child<Widget>("battle/field/zombiePic"));
}

static Vec2 zombieAt(const Node& picture, const Node& layer) {
    // Goes by way of the screen, because the picture and the effects have different parents and
    // their coordinates cannot be compared directly.
    return layer.toLocal(picture.toScreen(picture.size().centre()));
}

void pveUILayer::flash(const std::string& skeleton, const std::string& animation, Vec2 at) {
    Node& effects = child("battle/effects");
    auto& shown = effects.add<Skeleton>(skeleton);
    shown.setPosition(at);
    shown.play(animation);
    // The effect removes itself after 2 seconds, whether or not its animation has ended.
    shown.run(act::sequence(act::delay(2), act::removeSelf()));
}

void pveUILayer::burst(Vec2 at, const std::string& movement, float scale, const std::string& mark, float markScale) {
    Node& effects = child("battle/effects");
    auto& blast = effects.add<Skeleton>("images/pve/PveAnimation/PveAnimation");
    blast.setPosition(at);
    blast.setScale(scale);
    blast.play(movement);
    blast.run(act::sequence(act::fadeOut(0.5F), act::removeSelf()));
    // The mark is added after the blast and so is the last child of the effects; `addAttackEF`
    // counts on this when it turns the mark after a call.
    auto& hit = effects.add<Sprite>(mark);
    hit.setPosition(at);
    hit.setScale(markScale);
    hit.run(act::sequence(act::fadeOut(0.5F), act::removeSelf()));
    shakeOnce();
}

void pveUILayer::criticalHit() {
    Node& effects = child("battle/effects");
    // The place is worked out at the time of the call, since one caller comes here half a second
    // after its turn began.
    const Vec2 at = zombieAt(child("battle/field/zombiePic"), effects);
    auto& splash = effects.add<Sprite>("images/pve/xueji.png");
    splash.setPosition(at + Vec2{20, -10});
    splash.setScale(2);
    splash.run(act::sequence(act::delay(1), act::removeSelf()));
    burst(at, "baoji", 2, "images/pve/dankong.png", 1);
}

// Shows the hero's blow for the turn just started. An attribute blow plays an effect for each
// attribute that the hero's kind has, not just for the one on the sheet; otherwise, a plain blow
// with damage plays three hits. The shake comes in either case, even on a miss.
void pveUILayer::addAttackEF() {
    const ZombieTurn& t = _info->fought.turns[_turn - 1];
    Node& effects = child("battle/effects");
    Node& battle = child("battle");
    const Vec2 zombie = zombieAt(child("battle/field/zombiePic"), effects);
    shakeOnce();
    const ConstTableRow hero = dd.heros.findRow("hid", _info->fought.hid);
    const HeroRow* kind = hero ? dd.cfgHero.find(hero["id"]) : nullptr;
    // If the hero's kind is not found, an attribute blow goes on to the plain hits below.
    if (t.r_sx > 0 && kind) {
        const Vec2 middle = effects.toLocal({float(qz.width) / 2, float(qz.height) / 2});
        if (kind->ddouble > 0) {
            flash("images/pve/skeleton", "Headshot_animation", middle);
            for (int shot = 0; shot < 6; ++shot) {
                // Six shots, from 0 to 0.75 seconds after the tap.
                performWithDelay(
                    battle,
                    [this, zombie] {
                        Random& random = gameRandom();
                        // Only the offset is scaled by 0.4, not the zombie's place: draws of 0.5
                        // give {-200, 550}, which becomes {-80, 220}. The draws are made as each
                        // shot goes off, so the shots are scattered.
                        const Vec2 at = zombie + Vec2{-350 + random.unit() * 300, 300 + random.unit() * 500} * 0.4F;
                        burst(at, "attack", 0.6F + random.unit() * 0.4F, "images/pve/dankong.png",
                              0.4F + random.unit() * 0.6F);
                        playSound(sound::Shot);
                    },
                    0.15F * float(shot));
            }
        }
        if (kind->shoot > 0) {
            for (int mark = 1; mark <= 3; ++mark) {
                performWithDelay(
                    battle,
                    [this, zombie, mark] {
                        // Three marks on a falling diagonal: {-40, 30}, then the centre, then {40,
                        // -30}.
                        const Vec2 at = zombie + Vec2{float(mark - 2) * 40, float(2 - mark) * 30};
                        burst(at, "baoji", 1, "images/pve/Mark.png", 1);
                        // Turns the mark that `burst` has just added: by -35, 0 and 35 for the
                        // three.
                        child("battle/effects").children().back()->setRotation(float(mark * 35 - 70));
                        playSound(sound::Blade);
                    },
                    0.3F * float(mark));
            }
        }
        if (kind->miss > 0) {
            flash("images/pve/skeleton", "Fire_animation", middle);
            auto& fire = effects.add<Skeleton>("images/pve/PveAnimation/PveAnimation");
            fire.setPosition(zombie - Vec2{0, 60});
            fire.setScale(0.5F);
            fire.play("fire");
            // Growth and removal run side by side: the fire reaches its full size in 0.2 seconds
            // and is gone after 1.
            fire.run(act::scaleTo(0.2F, 2));
            fire.run(act::sequence(act::delay(1), act::removeSelf()));
            playSound(sound::Flame);
        }
        if (kind->fire > 0) {
            flash("images/pve/skeleton", "Crit_animation", middle);
            criticalHit();
            playSound(sound::Critical);
        }
        if (kind->double_ > 0) {
            auto& aim = effects.add<Skeleton>("images/pve/Final_1_0");
            aim.setPosition(zombie);
            aim.play("juji_animation");
            // The hit lands half a second into the aiming, and the aim is removed right after it.
            aim.run(act::sequence(act::delay(0.5F), act::call([this] { criticalHit(); }), act::removeSelf()));
            playSound(sound::Critical);
        }
        // An attribute blow ends here, so the plain hits are never added on top of it.
        return;
    }
    if (t.r_normal > 0) {
        for (int hit = 1; hit <= 3; ++hit) {
            performWithDelay(
                battle,
                [this, zombie, hit] {
                    // The hits zigzag from left to right: {-50, 20}, {0, -20} and {50, 20}, at
                    // 0.3, 0.6 and 0.9 seconds.
                    burst(zombie + Vec2{float(hit - 2) * 50, float(hit % 2) * 40 - 20}, "attack", 1,
                          "images/pve/dankong.png", 1);
                    playSound(sound::Critical);
                },
                0.3F * float(hit));
        }
    }
}

}  // namespace qelt
