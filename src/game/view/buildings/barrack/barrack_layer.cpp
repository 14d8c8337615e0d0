/*
 * Drives one troop screen for the barracks, the hospital and the wall, with `_bid` deciding what
 * the cards show, which tabs appear and what the list holds. The first tab is filled from data at
 * hand. The second asks the server on each selection and its list stays empty until showList sets
 * `_listed`. Handlers are registered in onBefore, before a tab can send a request, and onEnd
 * clears `_listed`, so that every opening waits for fresh figures.
 */
#include "game/view/buildings/barrack/barrack_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/build/troops.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/proficiency.h"

namespace qelt {
namespace {

constexpr int kLines = 3;
constexpr int kTopStep = 6;
constexpr int kBarricadeType = 10;
constexpr int kLastDefenceType = 19;
constexpr float kHospitalChrome = 255;  // of the building menu's height, above and below the hospital's area

}  // namespace

void barrackLayer::onCreate() {
    TroopScreen::onCreate();
    child<Tabs>("tabs").onSelect([this](int tab) { onSelectType(tab); });
    onTap("repair/fix", [this] { onFix(); });
    // Each row is as long as its content.
    child<RowTable>("list").setRows({.count = [this] { return listCount(); },
                                     .fill =
                                         [this](Widget& row, int index) {
                                             // The wall's second row is fixed text and needs no
                                             // filling.
                                             if (_bid == building::Wall) {
                                                 if (index == 0) fillFirmnessRow(row);
                                             } else if (index > 0) {
                                                 fillProficiencyRow(row, index - 1);
                                             }
                                         },
                                     .model = [this](int index) { return listModel(index); },
                                     .fitted = true,
                                     // The wall's castle grows into the room under the rules, on a taller phone most.
                                     .roomy = [this](int index) { return _bid == building::Wall && index == 0; }});
}

bool barrackLayer::onBefore() {
    NetLayer& net = *qz.net;
    listenToJobs();
    // Both replies carry the same result type and share one handler.
    for (const auto reply : {Qmb_Queue_WallAction, Qmb_Queue_HealsAction}) {
        whileOpen(net.registerEvent(reply, [this](const TroopActionResult& r) { onArmyAction(r); }));
    }
    whileOpen(net.registerEvent(Qmb_GetSoldierTech, [this](const SoldierTechs& r) { onGetSoldierTech(r); }));
    whileOpen(net.registerEvent(Qmb_SoldierTechPromote,
                                [this](const SoldierTechPromotion& r) { onGetSoldierTechPromote(r); }));
    whileOpen(net.registerEvent(Qmb_CityFirmnessAction, [this](Code code) { onCityFirmnessAction(code); }));
    return false;
}

void barrackLayer::onStart() {
    // Drops the last opening's proficiency, from which listCount takes its number of rows.
    _info.clear();
    nameTabs();
    child<Tabs>("tabs").select(Kinds);
    // Sets the visibility of both tabs' parts, whichever tab was open last.
    onSelectType(Kinds);
    onInit();
    // Only the wall has points that change with time, so the other buildings need no beat.
    if (_bid != building::Wall) return;
    updateCityFirmnessAction();
    eachSecond([this] { showFirmnessPoints(); });
}

void barrackLayer::onEnd() {
    TroopScreen::onEnd();
    // With this off listCount gives 0, so old rows do not show while the next answer is on its
    // way.
    _listed = false;
    child<RowTable>("list").dropRows();
}

void barrackLayer::nameTabs() {
    const bool wall = _bid == building::Wall;
    show("tabs", _bid != building::Hospital);
    setText("tabs/type1", langString(wall ? "制造" : "训练"));
    setText("tabs/type2", langString(wall ? "城防值" : "熟练度"));
    show("tabs/type2/points", wall);
}

void barrackLayer::onSelectType(int tab) {
    const bool wall = _bid == building::Wall;
    // Each part is set outright rather than toggled, so the result does not depend on the tab
    // shown before.
    show("lines", tab == Kinds && _bid == building::Barracks);
    show("barricade", tab == Kinds && wall);
    show("targets", tab == Kinds && wall);
    show("kinds", tab == Kinds);
    show("list", tab == Second);
    show("repair", tab == Second && wall);
    if (tab == Kinds) return;
    hidePanel();
    // The wall asks for its firmness, the barracks for their soldier techs; the hospital's tabs
    // are hidden, so it does not get here by a tap.
    qz.net->rpc(wall ? cityFirmnessRequest(FirmnessAction::Query) : soldierTechRequest(), Mask::Clear);
}

void barrackLayer::fillCards() {
    _cards.clear();
    // Clearing `_cards` removes the cards alone; this also takes out the blank widgets that
    // fillLines puts into the grid.
    child("kinds/grid").removeAllChildren();
    switch (_bid) {
        case building::Hospital: onFrsh(); break;
        case building::Wall: fillDefences(); break;
        default: fillLines(kindsMadeBy(queue::Training));
    }
    show("empty", _bid == building::Hospital && _cards.empty());
    // The hospital's area is at least the menu's height less its bars, however few kinds have wounded.
    const Node* menu = parent();
    // A menu 1000 high gives an area of at least 745. Elsewhere, or without a parent, the least
    // height is 0.
    const bool least = _bid == building::Hospital && menu;
    child<ScrollView>("kinds").setInnerSize({0, least ? menu->size().height - kHospitalChrome : 0});
}

void barrackLayer::addCard(std::string_view host, std::string_view model, const SoldierRow& kind) {
    // The hospital shows no locks, because its kinds are soldiers the player already has.
    const bool locked = _bid != building::Hospital && !isUnlocked(kind, dd.myTec);
    _cards.add(child<Widget>(host), child<Widget>(model), kind, getArmyIcon(kind.soldierid), locked);
}

// A column for each line and a row for each step.
void barrackLayer::fillLines(const std::vector<const SoldierRow*>& kinds) {
    // The map puts the steps in order, and a new row starts with null pointers, which mark the
    // lines that have no kind at that step.
    std::map<int, std::array<const SoldierRow*, kLines>> rows;
    for (const SoldierRow* kind : kinds) {
        // lineOf has to stay within 0 to 2. Of two kinds with the same step and line, the later
        // one is kept.
        if (kind->step <= kTopStep) rows[kind->step][lineOf(*kind)] = kind;
    }
    for (const auto& [step, row] : rows) {
        for (const SoldierRow* kind : row) {
            kind ? addCard("kinds/grid", "tile", *kind) : void(child("kinds/grid").add<Widget>());
        }
    }
}

void barrackLayer::fillDefences() {
    std::vector<const SoldierRow*> weapons;
    for (const SoldierRow* kind : kindsMadeBy(queue::Wall)) {
        // Type 10 goes to the wide barricade, types 11 to 19 go to the grid, and other types are
        // not shown.
        if (kind->type == kBarricadeType) addCard("barricade", "wide", *kind);
        if (kind->type > kBarricadeType && kind->type <= kLastDefenceType) weapons.push_back(kind);
    }
    fillLines(weapons);
}

// The hospital lists only the kinds that have wounded.
void barrackLayer::onFrsh() {
    for (const auto row : dd.soliders) {
        const SoldierRow* kind = dd.cfgSoldier.find(row["soldierid"]);
        // Skips kinds unknown to the configuration and wounded ones that the training queue does
        // not make, such as siege vehicles.
        if (kind && row["hurtcount"] > 0 && makerOf(*kind) == queue::Training) addCard("kinds/grid", "tile", *kind);
    }
}

void barrackLayer::updateView() {
    // The hospital's cards depend on the wounded, so they are rebuilt before the base class
    // updates the view.
    if (_bid == building::Hospital) fillCards();
    if (_bid == building::Wall) updateCityFirmnessAction();
    TroopScreen::updateView();
    // The selected kind may have lost its card in the rebuild, for instance when its last wounded
    // were healed; its panel then has nothing to show.
    if (!_cards.has(_sid) || child<Tabs>("tabs").selected() != Kinds) hidePanel();
}

void barrackLayer::showList() {
    if (_bid != building::Wall && _bid != building::Barracks) return;
    // Has to be set before the refresh, because listCount answers 0 without it.
    _listed = true;
    child<RowTable>("list").refresh();
    if (_bid == building::Wall) updateCityFirmnessAction();
}

int barrackLayer::listCount() const {
    if (!_listed) return 0;
    if (_bid == building::Wall) return 2;
    // One explanation and a row for each tech received, up to kProficiencyLines: two techs make
    // three rows.
    return 1 + std::min(kProficiencyLines, int(_info.size()));
}

std::string barrackLayer::listModel(int index) const {
    if (_bid == building::Wall) return index == 0 ? "firmness" : "aboutFirmness";
    return index == 0 ? "aboutProficiency" : "line";
}

void barrackLayer::tellTutorial(Moment moment) {
    switch (moment) {
        case Moment::PanelSlidesIn:
            Lessons::trainingPanelShown(*this, [this](Count count) {
                // Turns the count down with false once the screen is closed, so that no amount is
                // set on it.
                if (!isOpen()) return false;
                setNum(count);
                return true;
            });
            break;
        case Moment::JobFinished: Lessons::trainingFinished(); break;
        case Moment::Collected:
            if (Lessons::soldiersCollected()) buildingMenuHost().closeBuilds();
            break;
        // Shares the next case's action: a closed panel and an answer both make the tutorial check
        // its step.
        case Moment::PanelClosed:
        case Moment::Answered: tutorial().GuideCheck();
    }
}

}  // namespace qelt
