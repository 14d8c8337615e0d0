/*
 * Shows a hero's three attributes against zombies and spends free points on one of them through a
 * panel. kAttributes drives both the main view and the panel, and _selectPoint, counted from one,
 * picks the entry. Plus and minus change only _points, the pending count, while the hero's row
 * keeps the saved values. Saving and resetting both go through heroSkillAction, and the view is
 * redrawn when the answer arrives in onHeroSkillAction.
 */
#include "game/view/heroes/heroskill_layer_ex.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "framework/screens/heroes.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "message/hero_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kResetItem = 1027;

struct Attribute {
    const char* widget;
    const char* name;
    const char* column;
    int bonusPerPoint;
    const char* icon;
    const char* effect;
};
// The order is part of the request: _selectPoint is the entry's place plus one, and
// heroSkillAction sends that number as the PveAttribute. The tags of the three widgets have to
// follow the same order.
constexpr Attribute kAttributes[]{
    {"attack", "英勇打击", "PVEAct", 1, "images/ui/1012.jpg", "对抗僵尸时攻击"},
    {"defence", "稳健格挡", "PVEDfc", 1, "images/ui/1021.jpg", "对抗僵尸时防御"},
    {"health", "强健体魄", "PVEHp", 10, "images/ui/1062.jpg", "对抗僵尸时生命"},
};

ConstTableRow heroAt(int row) {
    return row >= 1 && row <= dd.heros.rowCount() ? dd.heros.row(row) : ConstTableRow();
}

}  // namespace

void heroskillLayerEx::onCreate() {
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::Effect,
                                       .shade = &child<Widget>("mask"),
                                       .backKey = this,
                                       .onBack = [this] { closePop(); },
                                       .close = &child<Widget>("pop/box/close")});
    for (const Attribute& a : kAttributes) {
        child<Widget>(a.widget).onTap([this](Widget& item) { onSelect(int(item.tag())); });
    }
    onTap("pop/box/minus", [this] { onMinu(); });
    onTap("pop/box/plus", [this] { onadd(); });
    onTap("pop/box/save", [this] { onSave(); });
    onTap("reset", [this] { onReset(); });
}

// A row of 0 or less keeps the hero chosen before.
void heroskillLayerEx::onShowHeroskillLayerEx(int row) {
    if (row > 0) _selectindex = row;
    for (const Attribute& a : kAttributes) child<Widget>(a.widget).setText("name", langString(a.name));
    child<GoldCounter>("gold").refresh();
}

bool heroskillLayerEx::onBefore() {
    setPicture("hero", getHeroBigIcon(_selectindex));
    return true;
}

void heroskillLayerEx::onStart() {
    whileOpen(qz.net->registerEvent(Qmb_hero_GeneralPVEAttrSet, [this](Code code) { onHeroSkillAction(code); }));
    setinfo();
}

// The back key is the panel's own while it is shown; this is for the screen's close button.
bool heroskillLayerEx::onReturn() {
    if (!_pop.isShown()) return false;
    closePop();
    return true;
}

void heroskillLayerEx::onEnd() {
    closePop();
}

void heroskillLayerEx::freePictures() {
    setPicture("hero", kNoPicture);
}

// Counts saved points only, so callers take _points off themselves.
Count heroskillLayerEx::freePoints() const {
    const auto hero = heroAt(_selectindex);
    return hero ? freePvePoints(hero) : 0;
}

void heroskillLayerEx::setinfo() {
    const auto hero = heroAt(_selectindex);
    if (!hero) return;
    for (const Attribute& a : kAttributes) {
        auto& item = child<Widget>(a.widget);
        // The bonus is the points times the attribute's rate: 12 points in health, at 10 each,
        // show as +120.
        item.setText("bonus", fmt::format(" +{}", hero[a.column] * a.bonusPerPoint));
        item.setText("level", levelText(hero[a.column]));
    }
    setText("level", levelText(hero["level"]));
    setText("name", heroName(hero));
    setText("power", getFormatMoney(hero["power"]));
    setText("free", std::to_string(freePoints()));
}

void heroskillLayerEx::onSelect(int type) {
    // The type comes from a widget's tag and becomes an array index less one, so anything outside
    // 1 to 3 is dropped here.
    if (type < 1 || type > int(std::size(kAttributes))) return;
    _selectPoint = type;
    updatePopinfo();
    openPop();
}

void heroskillLayerEx::updatePopinfo() {
    const auto hero = heroAt(_selectindex);
    const Attribute& a = kAttributes[_selectPoint - 1];
    auto& box = child<Widget>("pop/box");
    box.setText("name", langString(a.name));
    box.setPicture("icon", a.icon);
    box.setText("level", levelText(hero[a.column]));
    box.setText("effect", langString(a.effect));
    box.setText("bonus", fmt::format(" +{}", hero[a.column] * a.bonusPerPoint));
    // Only this line follows the pending points; level and bonus above stay at the saved value.
    // With 12 saved, 5 free and 2 pending it reads 14/3.
    box.setText("count", fmt::format("{}/{}", hero[a.column] + _points, freePoints() - _points));
}

void heroskillLayerEx::openPop() {
    _pop.show();
}

void heroskillLayerEx::closePop() {
    _pop.hide();
    _points = 0;
}

void heroskillLayerEx::onadd() {
    // The buttons are not greyed in this panel, so the limits are kept here and in onMinu: pending
    // points stay between 0 and the free ones.
    if (freePoints() - _points <= 0) return;
    ++_points;
    updatePopinfo();
}

void heroskillLayerEx::onMinu() {
    if (_points <= 0) return;
    --_points;
    updatePopinfo();
}

void heroskillLayerEx::onSave() {
    const auto hero = heroAt(_selectindex);
    if (_points == 0 || !hero) return;
    heroSkillAction(_selectPoint, hero["hid"], _points);
}

void heroskillLayerEx::onReset() {
    const auto hero = heroAt(_selectindex);
    if (!hero) return;
    // Taken before the dialog opens, so the reset reaches this hero even if the selection has
    // changed since.
    const Id hid = hero["hid"];
    // Type 0 with a count of 0 is the reset; the attributes themselves start at 1.
    dialogs().onShowSureUseTools(*this, "英雄属性重置", kResetItem, 1, [this, hid] { heroSkillAction(0, hid, 0); });
}

void heroskillLayerEx::heroSkillAction(int type, std::int64_t hid, int count) {
    qz.net->rpc(pveAttributeRequest(hid, PveAttribute(type), count), Mask::Clear);
    // Zeroed once the request is sent, without waiting for the answer, so a second tap on save
    // finds nothing pending and sends nothing.
    _points = 0;
}

void heroskillLayerEx::onHeroSkillAction(Code code) {
    if (refuse(code)) return;
    setinfo();
    closePop();
    // The war college may be open with the same hero, whose health these points can change, so it
    // is told to set it again. With another hero selected there it is left alone.
    auto* college = pop.getShowing<WarCollegeView>(screen::warcollege);
    if (college && college->selectedSlot() == _selectindex) college->setHeroHp();
}

}  // namespace qelt
