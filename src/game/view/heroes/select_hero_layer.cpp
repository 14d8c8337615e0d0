/*
 * Lists the player's heroes for one office and sends the appointment or dismissal that is tapped.
 * The office number given at the start is kept in `_type`, and the header, the rows' buttons and
 * the requests all go by it, so it is set before anything is drawn. `_lastAct` and `_appointed`
 * record what was asked before it is sent, and the answers are judged by them. The screen closes
 * on the answer that completes the act and stays open on a refusal.
 */
#include "game/view/heroes/select_hero_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/city/affairs.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// A value of the heroes' "type" column; `onInit` treats any other office as the interior one.
constexpr int kDefence = 2;
// clang-format off
constexpr const char* kSheriff = "警长将指挥士兵参加守城战斗，设置警长后，守城部队获得10%HP加成。当佩戴警长专属装备后，激活装备效果。使守城部队更强。";
constexpr const char* kEngineer = "工程师可以为建筑提供增益效果，设置工程师后，立即获得5%建筑升级加速效果。当佩戴工程师专属装备后，激活装备效果，使建筑效果更强。";
// clang-format on

void setLight(Widget& button, bool light) {
    constexpr Color kLit{255, 255, 255, 255}, kDim{116, 123, 125, 255};
    // Look and touch change together, so a dimmed button can't be tapped.
    button.setGrey(!light);
    button.setTouchable(light);
    button.child("label").setColor(light ? kLit : kDim);
}

}  // namespace

void selectHeroLayer::onCreate() {
    // List indexes start at 0 and the table's rows at 1, hence the `+ 1`.
    child<RowTable>("list").setRows({.count = [] { return dd.heros.rowCount(); },
                                     .fill = [this](Widget& row, int index) { fillHero(row, index + 1); }});
}

// Listening from the show function, since a tap during the fade-in may already send.
void selectHeroLayer::onShowSelectHeroLayer(int office) {
    // Comes first because both `onInit` and `updateList` read it.
    _type = office;
    whileOpen(qz.net->registerEvent(Qmb_hero_office, [this](const HeroOfficeResult& r) { onSetHeroPosition(r); }));
    _appointed = 0;
    onInit();
    updateList();
}

void selectHeroLayer::onInit() {
    child<GoldCounter>("gold").refresh();
    const bool defence = _type == kDefence;
    setText("title", langString(defence ? "守备部长" : "内政部长"));
    setPicture("office/holder", kNoPicture);
    setPicture("office/picture", defence ? "images/icon/task/gold/1900004.jpg" : "images/icon/task/gold/1900005.jpg");
    setText("office/tips", langString(defence ? kSheriff : kEngineer));
    // An empty row means that nobody holds the office: the holder's picture stays cleared and the
    // empty chair shows.
    const auto holder = dd.heros.findRow("type", _type);
    if (holder) setPicture("office/holder", getHeroIcon(holder.as<int>("id")));
    show("office/empty", !holder);  // an empty chair, not an empty box, while nobody holds the office
}

void selectHeroLayer::onEnd() {
    _appointed = 0;
}

void selectHeroLayer::freePictures() {
    // Dropping the rows lets go of the hero pictures set in them.
    child<RowTable>("list").dropRows();
}

void selectHeroLayer::updateList() {
    auto& list = child<RowTable>("list");
    list.refresh();
    list.scrollToTop();
}

// The hero of that row of the table, from 1.
void selectHeroLayer::fillHero(Widget& row, int number) {
    const auto hero = dd.heros.row(number);
    const HeroRow* kind = dd.cfgHero.find(hero.as<int>("id"));
    row.setText("name", nameLevel(heroName(hero), hero["level"]));
    row.setText("power", getFormatMoney(hero["power"]));
    row.setPicture("head", getHeroIcon(hero.as<int>("id")));
    // A hero without a row in the configuration gets the picture of type 1.
    row.setPicture("kind", fmt::format("images/icon/hero/type/{}.png", kind ? kind->type : 1));
    const int office = hero.as<int>("type");
    const Id hid = hero["hid"];
    auto& toAppoint = row.child<Widget>("appoint");
    auto& toDismiss = row.child<Widget>("dismiss");
    // The taps keep the hero's id, not the row, since the table may have changed by the time of
    // the tap.
    toAppoint.onTap([this, hid] { appoint(hid); });
    toDismiss.onTap([this, hid] { dismiss(hid); });
    // For office 2, a hero of type 2 offers dismissal, one of type 0 a lit appointment, and one of
    // type 4 a dimmed one: he must leave his other office first.
    toAppoint.setVisible(office != _type);
    toDismiss.setVisible(office == _type);
    setLight(toAppoint, office == 0);
}

// Whoever holds the office is dismissed first, in a request of its own.
void selectHeroLayer::appoint(Id hid) {
    // Noted before the requests go out, since the answer is judged by these two.
    _lastAct = 1;
    _appointed = hid;
    if (const auto holder = dd.heros.findRow("type", _type)) {
        qz.net->rpc(heroOfficeRequest(holder["hid"], HeroOffice::None), Mask::Clear);
    }
    qz.net->rpc(heroOfficeRequest(hid, HeroOffice(_type)), Mask::Clear);
}

void selectHeroLayer::dismiss(Id hid) {
    // With 0 here any successful answer counts as the dismissal, whichever hero it names.
    _lastAct = 0;
    _appointed = 0;
    qz.net->rpc(heroOfficeRequest(hid, HeroOffice::None), Mask::Clear);
}

// After a replacement two answers come: only the appointment's own tells that it worked.
void selectHeroLayer::onSetHeroPosition(const HeroOfficeResult& result) {
    if (refuse(result.code)) {
        // With no hero awaited, a later answer to the same appointment no longer matches, and the
        // screen stays open for another choice.
        _appointed = 0;
        return;
    }
    // When hero 9 replaces hero 7 in office 2, the first answer names 7 with no office and is
    // skipped; the second names 9 with office 2 and goes on to close the screen.
    if (_lastAct == 1 && (result.hid != _appointed || result.office != HeroOffice(_type))) return;
    close();
    tip(_lastAct == 0 ? "卸任成功" : "任命成功", TipStyle::Good);
}

}  // namespace qelt
