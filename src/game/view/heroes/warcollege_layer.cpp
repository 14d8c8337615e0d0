/*
 * Draws the chosen hero slot in full along with the heads of all the slots, and redraws them when
 * the choice, a server reply or the clock calls for it. onShowWarCollege prepares the panels and
 * the level-up skeleton, while onStart registers the net handlers, calls updates and starts a
 * one-second tick. updates is the central redraw: it stores the slot in _selectIndex, which taps,
 * tick and replies read back, mostly through selectedHero. onEnd closes the panels and removes the
 * skeleton, so checkSpine has to run again before playAnimation.
 */
#include "game/view/heroes/warcollege_layer.h"

#include "engine/anim/skeleton.h"

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/heroes.h"
#include "framework/upward/toasts.h"
#include "message/events/military.h"
#include "message/hero_message.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/ids.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/heroes.h"

namespace qelt {
namespace {

constexpr int kArmsFromHeadquarters = 9;
constexpr float kImprisonedScale = 0.8F;
constexpr const char* kSpineName = "spine";

// Values of a hero row's status that change the drawing. A hero with another value gets the normal
// icon at full scale, with neither bars nor tomb.
enum HeroStatus { Imprisoned = 2, Dead = 9 };

}  // namespace

void warcollegeLayer::onCreate() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& head = child<Widget>(fmt::format("hero{}", slot));
        // The tag carries the slot number, from 1, so that one handler can tell which widget was
        // tapped.
        head.setTag(slot);
        head.onTap([this](Widget& sender) { selectSlot(int(sender.tag())); });
    }
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        auto& arm = child<Widget>(fmt::format("arm{}", slot));
        arm.setTag(slot);
        arm.onTap([this](Widget& sender) { onArmSlot(int(sender.tag())); });
    }
    onTap("info", [this] {
        if (const auto hero = selectedHero()) pop.onShowPopDialog(screen::heroInfo, hero["hid"]);
    });
    onTap("expRow/expAdd", [this] { showPop2(); });
    onTap("hpRow/hpAdd", [this] { showPop3(); });
    onTap("points", [this] { pop.onShowPopDialog(screen::heroskillEx, _selectIndex); });
    onTap("tomb/reborn", [this] { reborn(); });
    auto& shade = child<Widget>("masking");
    // The back key closes these in an order of its own (`onReturn`); their ✕ close them as it would.
    const auto dialog = [&](std::string_view name, std::function<void()> closes) {
        return InnerPanel::Options{.rise = InnerPanel::Rise::Effect,
                                   .shade = &shade,
                                   .onBack = std::move(closes),
                                   .close = &child<Widget>(name).child<Widget>("close")};
    };
    _arms.attach(child<Widget>("show"), dialog("show", [this] { closePop(); }));
    _exp.attach(child<Widget>("heroexp"), dialog("heroexp", [this] { closePop2(); }));
    _health.attach(child<Widget>("heroehp"), dialog("heroehp", [this] { closePop3(); }));
    _buyView.attach(child<Widget>("panel_buyItem"), {.seconds = 0.5F,
                                                     .box = &child<Widget>("panel_buyItem/box"),
                                                     .shade = &shade,
                                                     .onBack = [this] { closePop4(); },
                                                     .close = &child<Widget>("panel_buyItem/box/close")});
    initPop();
    child<Widget>("toolitem").onTap([this](Widget& cell) { selectTool(int(cell.tag())); });
}

void warcollegeLayer::onShowWarCollege(const PlotArgs& plot) {
    _pos = plot.pos;
    onInit();
}

// Runs at each show. Closing leaves _selectIndex alone, so a later show comes back to the slot
// chosen before; the first show alone has to hide the sprite, as onEnd does it afterwards.
void warcollegeLayer::onInit() {
    setPicture("back", "images/ui/warcollege_back.jpg");
    if (!_init) {
        child<Widget>(fmt::format("hero{}", _selectIndex)).show("selected");
        show("sprite", false);
        _init = true;
    }
    initExpPop();
    initHPPop();
    _oldLevel = 0;
    checkSpine();
}

void warcollegeLayer::checkSpine() {
    auto& sprite = child<Widget>("sprite");
    // A skeleton already in place is kept, so repeated calls don't add a second one with a second
    // completion handler.
    if (sprite.findChild<Skeleton>(kSpineName)) return;
    auto& spine = sprite.add<Skeleton>("images/effect/hero/yingxiongshengji");
    spine.setName(kSpineName);
    spine.setPosition(sprite.size().centre());
    // The end of the animation frees playAnimation to run again. The sprite is held by a Handle
    // and tested, as it may be gone by then.
    spine.onComplete([this, shown = Handle<Widget>(sprite)](const std::string&) {
        _inProgress = false;
        if (shown) shown->setVisible(false);
    });
}

// The menu shows the screen a second time; what was started the first time ends first.
void warcollegeLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_hero_GeneralSetEquip, [this](const SetEquipResult& r) { onArmSet(r); }));
    whileOpen(net.registerEvent(Qmb_prop_use, [this](const PropResult& r) { onPropUse(r); }));
    whileOpen(net.registerEvent(Qmb_hero_GeneralAddHP, [this](Code code) { onAddHp(code); }));
    // A refused rebirth redraws nothing. An accepted one redraws all the heads and the slot
    // selected when the reply comes, which need not be the one selected at the request.
    whileOpen(net.registerEvent(Qmv_GeneralReborn, [this](const RebornHero& r) {
        if (refuse(r.code)) return;
        updates(_selectIndex);
    }));
    updates(_selectIndex);
    // The tick lets the health bar advance with no message from the server.
    every(1, [this] { updateHp(); });
}

// Closes at most one panel per call, the first one shown in this order. False means that none of
// them was open.
bool warcollegeLayer::onReturn() {
    if (_arms.isShown()) return closePop(), true;
    if (_exp.isShown()) return closePop2(), true;
    if (_health.isShown()) return closePop3(), true;
    if (_buyView.isShown()) return closePop4(), true;
    return false;
}

void warcollegeLayer::onEnd() {
    stopAllActions();
    stopProgress();
    closePop();
    closePop2();
    closePop3();
    closePop4();
    child("heroexp/tools").removeAllChildren();
    child("heroehp/tools").removeAllChildren();
    // Has to be cleared by hand: the skeleton removed below can't report its completion any more,
    // and playAnimation would refuse every later call.
    _inProgress = false;
    auto& sprite = child<Widget>("sprite");
    sprite.stopAllActions();
    sprite.setVisible(false);
    if (Node* spine = sprite.findChild(kSpineName)) spine->removeFromParent();
}

// A later show sets these again: the background in onInit, the heads, big picture and equipment
// through updates, the type icons once an owned hero is drawn, the sprite in playAnimation.
void warcollegeLayer::freePictures() {
    for (int slot = 1; slot <= kSlots; ++slot) setPicture(fmt::format("hero{}/head", slot), kNoPicture);
    for (int slot = 1; slot <= kArmSlots; ++slot) setPicture(fmt::format("arm{}/icon", slot), kNoPicture);
    for (const char* picture : {"back", "big", "expRow/expType", "hpRow/hpType", "sprite"})
        setPicture(picture, kNoPicture);
}

// Gives an empty row, which tests false, when the chosen slot has no hero. With three heroes, slot
// 3 yields row 3 and slot 4 the empty row, so test the result before reading a column.
ConstTableRow warcollegeLayer::selectedHero() const {
    if (_selectIndex < 1 || _selectIndex > dd.heros.rowCount()) return {};
    return dd.heros.row(_selectIndex);
}

// Tapping the slot already chosen does nothing; to force a redraw, call updates.
void warcollegeLayer::selectSlot(int row) {
    if (row == _selectIndex) return;
    unSelect();
    child<Widget>(fmt::format("hero{}", row)).show("selected");
    updates(row);
}

void warcollegeLayer::unSelect() {
    for (int slot = 1; slot <= kSlots; ++slot) child<Widget>(fmt::format("hero{}", slot)).show("selected", false);
}

// A slot past the number of heroes is locked but can still be chosen: with three heroes, row 3
// goes on to updateUnLock and row 4 to updateLock.
void warcollegeLayer::updates(int row) {
    _selectIndex = row;
    const int heroes = dd.heros.rowCount();
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& head = child<Widget>(fmt::format("hero{}", slot));
        head.show("selected", slot == _selectIndex);
        if (slot > heroes) {
            head.setPicture("head", getHeroLockIcon(slot));
            head.setText("level", "");
            head.show("lock");
            head.show("bars", false);
            head.show("dead", false);
            continue;
        }
        const auto hero = dd.heros.row(slot);
        const int status = hero.as<int>("status");
        // A dead hero's head has the same picture as a locked slot; the "dead" mark in place of
        // the lock sets them apart.
        head.setPicture("head", status == Dead ? getHeroLockIcon(slot) : getHeroIcon(hero.as<int>("id")));
        head.show("dead", status == Dead);
        head.show("bars", status == Imprisoned);
        head.show("lock", false);
        head.setText("level", levelText(hero["level"]));
    }
    if (row >= 1 && row <= heroes) {
        const auto hero = dd.heros.row(row);
        updateUnLock(hero);
        updateBase(hero);
        for (int slot = 1; slot <= kArmSlots; ++slot) updateArms(hero, slot);
    } else {
        updateLock(row);
    }
}

// Draws an owned hero. It has to show and make touchable again whatever updateLock hid or
// disabled, because both work on the same widgets and either may have run last.
void warcollegeLayer::updateUnLock(ConstTableRow hero) {
    for (const char* part : {"info", "expRow", "hpRow", "expRow/expAdd", "hpRow/hpAdd", "points"}) show(part);
    setText("lockText", "");
    for (int slot = 1; slot <= kArmSlots; ++slot) child<Widget>(fmt::format("arm{}", slot)).setTouchable(true);

    const int kind = hero.as<int>("id");
    // A hero kind without a config row is still drawn, with an empty memo and type picture 1.
    const HeroRow* row = dd.cfgHero.find(kind);
    setText("info/name", heroName(hero));
    setText("info/level", levelText(hero["level"]));
    setText("info/power", getFormatMoney(hero["power"]));
    setText("memo", row ? langString(row->memo) : "");
    const std::string type = fmt::format("images/icon/hero/type/{}.png", row ? row->type : 1);
    setPicture("expRow/expType", type);
    setPicture("hpRow/hpType", type);

    const Count next = nextLevelExp(kind, hero.as<int>("level"));
    auto& exp = child<ProgressBar>("expRow/exp");
    exp.setPercent(percentOf(hero["heroexp"], next));
    exp.setText("label", fmt::format("{}/{}", getFormatMoney(hero["heroexp"]), getFormatMoney(next)));

    const int status = hero.as<int>("status");
    auto& big = child<Widget>("big");
    // The tomb takes the place of a dead hero's big picture, and only then is the figure on the
    // rebirth button worked out, from the hero's level.
    big.setVisible(status != Dead);
    show("tomb", status == Dead);
    show("barsLeft", status == Imprisoned);
    show("barsRight", status == Imprisoned);
    big.setPicture(getHeroBigIcon(kind));
    big.setScale(status == Imprisoned ? kImprisonedScale : 1);
    if (status == Dead) setText("tomb/reborn/count", showKM(rebirthCost(hero.as<int>("level"))));
}

// Draws a slot without a hero. There is no hero row to take an id from, so the slot number itself
// is the key for the config row and the locked picture. Without a config row the text names level
// 0.
void warcollegeLayer::updateLock(int row) {
    for (const char* part : {"info", "expRow", "hpRow", "expRow/expAdd", "hpRow/hpAdd", "points", "tomb"})
        show(part, false);
    setText("memo", "");
    const HeroRow* kind = dd.cfgHero.find(row);
    setText("lockText", langString("军事学院{0}级解锁", kind ? kind->lvlimit : 0));
    auto& big = child<Widget>("big");
    big.setVisible(true);
    // An imprisoned hero drawn before may have left the scale at 0.8.
    big.setScale(1);
    big.setPicture(getHeroBigLockIcon(row));
    show("barsLeft", false);
    show("barsRight", false);
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        drawEmptyArm(slot, false);
        child<Widget>(fmt::format("arm{}", slot)).setTouchable(false);
    }
}

void warcollegeLayer::updateBase(ConstTableRow hero) {
    drawHealth(hero);
    drawPoints(hero);
}

// Works out the health for the present server time from the three stored values. The row isn't
// changed, so this can be called as often as needed.
void warcollegeLayer::drawHealth(ConstTableRow hero) {
    const HeroHealth health{hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
    const Count now = heroHealthAt(health, getServerTime());
    auto& bar = child<ProgressBar>("hpRow/hp");
    bar.setPercent(percentOf(now, health.most));
    bar.setText("label", fmt::format("{}/{}", getFormatMoney(now), getFormatMoney(health.most)));
}

void warcollegeLayer::drawPoints(ConstTableRow hero) {
    setText("points/count", std::to_string(freePvePoints(hero)));
}

void warcollegeLayer::setHeroHp() {
    if (const auto hero = selectedHero()) drawHealth(hero);
}

// The bar moves by whole hundredths, so it is drawn again only when one has passed.
void warcollegeLayer::updateHp() {
    const auto hero = selectedHero();
    if (!hero) return;
    const HeroHealth health{hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
    if (isHealthStep(health, getServerTime())) drawHealth(hero);
    // The points have no such test and are written at every tick.
    drawPoints(hero);
}

// A slot counts as empty if the hero has no equipment id there, if myArms has no row with that id,
// or if the config lacks its kind; each lookup runs only when the one before succeeded. isAddOK
// then decides on the "add" mark.
void warcollegeLayer::updateArms(ConstTableRow hero, int slot) {
    const Id tid = hero[fmt::format("arms{}", slot)];
    const auto arm = tid > 0 ? dd.myArms.findRow("tid", tid) : ConstTableRow();
    const ArmRow* kind = arm ? dd.cfgArms.find(arm.as<int>("aid")) : nullptr;
    if (!kind) return drawEmptyArm(slot, isAddOK(hero, slot));
    auto& box = child<Widget>(fmt::format("arm{}", slot));
    box.setPicture("box", fmt::format("arm_boxs_{}.png", kind->color));
    box.setPicture("icon", getArmIcon(kind->id));
    box.show("add", false);
}

void warcollegeLayer::drawEmptyArm(int slot, bool hint) {
    auto& box = child<Widget>(fmt::format("arm{}", slot));
    box.setPicture("box", "arm_boxs_1.png");
    box.setPicture("icon", getArmGreyIcon(slot));
    box.show("add", hint);
}

// The first check to fail decides the outcome. Headquarters at level 8 get the tip that names
// level 9; at level 9 the slot goes on to haveArmCanbe, and the panel opens only if that agrees.
void warcollegeLayer::onArmSlot(int slot) {
    const auto hero = selectedHero();
    if (!hero) return;
    if (getBuildLevel(building::Headquarters) < kArmsFromHeadquarters) {
        return tip("司令部等级达{0}级开放", {kArmsFromHeadquarters});
    }
    if (!haveArmCanbe(slot, hero)) return tip("没有可用装备");
    showPopByType(slot);
}

// Only sends the request; the redraw comes from the handler registered in onStart.
void warcollegeLayer::reborn() {
    if (const auto hero = selectedHero()) qz.net->rpc(heroRebirthRequest(hero["hid"]), Mask::Clear);
}

// Look and touch change together, so a dim button can't be tapped. The label is optional.
void warcollegeLayer::setBtnLight(Widget& node, bool light) {
    constexpr Color kLit{255, 255, 255, 255}, kDim{116, 123, 125, 255};
    node.setGrey(!light);
    node.setTouchable(light);
    if (auto* label = node.findChild<Widget>("chu_label")) label->setColor(light ? kLit : kDim);
}

// A call made while the effect is running is dropped, so effects neither queue nor restart. The
// skeleton must already be in the sprite, which checkSpine sees to.
void warcollegeLayer::playAnimation(int row) {
    if (_inProgress || row < 1 || row > dd.heros.rowCount()) return;
    _inProgress = true;
    auto& sprite = child<Widget>("sprite");
    sprite.setPicture(getHeroBigIcon(dd.heros.row(row).as<int>("id")));
    // Over the hero's picture, whatever the picture's scale: the node's middle on the picture's.
    const Vec2 middle = toLocal(child("big").screenBounds().centre());
    // The position applies to the anchor, so the middle is corrected by the anchor's distance from
    // it. A 200 by 100 sprite with anchor (0, 0) goes to the middle minus (100, 50); with anchor
    // (0.5, 0.5) nothing is subtracted.
    const Size size = sprite.size();
    const Vec2 anchor = sprite.anchor();
    sprite.setPosition(middle - Vec2{size.width * (0.5F - anchor.x), size.height * (0.5F - anchor.y)});
    // An earlier run ended faded out and hidden, so opacity, look and visibility are all set anew
    // before the next sequence.
    sprite.setOpacity(250);
    sprite.setLook(Look::Normal);
    sprite.setVisible(true);
    sprite.stopAllActions();
    // One second plain, 0.2 seconds highlighted and 0.8 seconds fading: two seconds in all.
    sprite.run(act::sequence(act::delay(1), act::call([](Node& node) { node.setLook(Look::Highlight); }),
                             act::delay(0.2F), act::call([](Node& node) { node.setLook(Look::Normal); }),
                             act::fadeOut(0.8F)));
    // Its end, not the fade's, ends the effect.
    sprite.child<Skeleton>(kSpineName).play("YXshengji_animation");
}

}  // namespace qelt
