#include "game/view/buildings/builds_list_layer.h"

#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "framework/error_report.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/view/buildings/building_list.h"
#include "game/view/buildings/upgrade_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kMaskZ = 100;
constexpr float kTabRoom = 85;  // the tabs take 85 under the title, so that a building's own screen stands 190 down
constexpr float kGoneCheckSeconds = 0.25F;

bool isFirstConstruction(int pos) {
    return constructionOn(pos)["param4"] == 1;
}

}  // namespace

void buildsListLayer::onCreate() {
    setPanelName("buildsListLayer");
    setVisible(false);
    tabs().onSelect([this](int tab) { tab == Option ? onShowOption(0) : void(showUpgrade(_bid)); });
    child<Widget>("item").onTap([this](Widget& row) {
        stopPointing(child<ListView>("lists"));
        showUpgrade(buildingOf(row));
    });

    const auto upgradeScreen = makeNode<upgradeLayer>(*this);
    loadLayoutInto(*upgradeScreen, "upgrade");
    child("lists").parent()->addChild(upgradeScreen);
    _upgrade = upgradeScreen;

    // Tall enough to cover the screen wherever the slide has got to.
    auto& mask = add<Widget>();
    mask.setName("mask");
    mask.setZOrder(kMaskZ);
    mask.setTouchable(true);
    mask.setSize({float(qz.width), 3.0F * float(qz.height)});
    mask.setPosition(0, -float(qz.height));
    mask.setVisible(false);
}

Tabs& buildsListLayer::tabs() const {
    return child<Tabs>("tabRoom/btns");
}

upgradeLayer* buildsListLayer::upgrade() const {
    return isVisible() && _upgrade->isVisible() ? _upgrade.get() : nullptr;
}

Node* buildsListLayer::upgradeView() {
    return _upgrade.get();
}

bool buildsListLayer::isSlidingIn() {
    return child("mask").isVisible();
}

// Until a building has its screen, the upgrade screen is all that the menu shows of it.
std::optional<ScreenKey<PlotArgs>> buildsListLayer::ownScreen() const {
    const auto key = buildingScreen(_bid);
    return key && pop.isRegistered(*key) ? key : std::nullopt;
}

void buildsListLayer::open(MenuOpening opening) {
    if (isVisible() && _pos == opening.pos) return;
    closeNow();

    if (const MenuHandOff handOff = std::exchange(dd._saveparam, {}); handOff.pos == opening.pos) {
        opening.upgrade |= handOff.upgrade;
        opening.param = int(handOff.param);
    }
    _pos = opening.pos;
    _params = opening.param;
    _newbie = opening.newbie;
    _showup = opening.upgrade || isFirstConstruction(_pos);

    show("mask");
    // The HUD's own, and no screen of the popup manager's: its back key is its opening's, as its ‹ is, and both go
    // to its `onReturn`, which answers for the hosted screen too.
    catchBackKey();
    dd.buildingListWidget = *this;
    onInit();
    every(kGoneCheckSeconds, [this] { closeIfBuildingGone(); });
}

// The building's own screen has nothing to show once the building has gone (its demolition ended, or a sync took it
// away), even while another screen stands over the menu: the menu closes, as back would on the empty plot. The
// upgrade screen follows the plot by itself and offers the building anew.
void buildsListLayer::closeIfBuildingGone() {
    if (_pos == 0 || !_widget || !_widget->isOpen() || upgrade()) return;
    if (dd.mybuilds.findRow("pos", _pos)) return;
    markPlotEmpty();
    goBack();
}

void buildsListLayer::onInit() {
    dd.currentLayer->_pop = *this;
    _bid = dd.mybuilds.findRow("pos", _pos).as<int>("bid");
    _type = _bid != 0 ? View::Building : View::List;

    onShowBtns(false);
    tabs().select(Upgrade);
    show("lists", _type == View::List);
    setText("title", _type == View::List ? langString("建造列表") : langString(dd.cfgBuilding[_bid].name));
    pop.showPopEffect(Effect::RiseAboveBar, *this);
}

// What exists already slides in finished. The rest is made after the slide, so as not to stall it.
bool buildsListLayer::onBefore() {
    _lastpos = 0;
    _shown = false;
    if (_type == View::List) {
        if (_initType) showContent();
        return true;
    }
    const auto key = ownScreen();
    _showup |= !key;
    if (!_showup) {
        tabs().select(Option);
        onShowBtns(true);
    }
    if (_showup || pop.getDialog(*key)) {
        _lastpos = _pos;
        showContent();
    }
    return true;
}

void buildsListLayer::onStart() {
    show("mask", false);
    if (!_shown) showContent();
}

void buildsListLayer::showContent() {
    _shown = true;
    if (_type == View::List) return showList();
    if (_showup) return void(showUpgrade(_bid));
    onShowOption(_params);
}

void buildsListLayer::showList() {
    const PlotRow* plot = dd.cfgPos.find(_pos);
    if (!plot) return cclog3(fmt::format("buildsListLayer:show,{}", _pos));
    fillBuildingList(child<ListView>("lists"), child<Widget>("item"), *plot, _newbie);
    _initType = true;
}

// A building screen's own `onBefore` keeps it hidden, for the menu to show it here.
void buildsListLayer::onShowOption(int param) {
    const auto key = ownScreen();
    if (!key) return;
    pop.onShowPopDialog(*key, {.pos = _pos, .lastPos = _lastpos, .param = param});
    _lastpos = _pos;
    closeUpgrade();
    Screen* hosted = pop.getDialog(*key);
    if (!hosted || !hosted->isOpen()) return;
    _widget = *hosted;
    pop.showPopEffect(Effect::None, *hosted, {.skipBefore = true});
}

upgradeLayer& buildsListLayer::showUpgrade(int bid) {
    closeHosted();
    _bid = bid;
    _type = View::Building;
    show("lists", false);
    tabs().select(Upgrade);
    _upgrade->showUpgrade(bid, _pos);
    return *_upgrade;
}

void buildsListLayer::jumpToUpgrade(int bid, int pos) {
    constexpr float kDelay = 0.1F;
    _bid = bid;
    _pos = pos;
    const auto showOtherBuilding = [this] {
        if (!isOpen()) return;
        showUpgrade(_bid);
        tutorial().GuideCheck();
    };
    performWithDelay(*this, showOtherBuilding, kDelay);
}

void buildsListLayer::onShowBtns(bool shown) {
    auto& room = child<Widget>("tabRoom");
    room.stopAllActions();
    room.setHeight(kTabRoom);
    room.setVisible(shown && ownScreen());
    tabs().setPosition(tabs().position().x, 0);
}

// Not a panel's rise: the tabs either push the page down as their room grows, or slide down inside a room that is
// already there.
void buildsListLayer::slideInBtns(bool pushPage) {
    constexpr float kSeconds = 1;
    auto& room = child<Widget>("tabRoom");
    if (room.isVisible() && ownScreen()) return;
    onShowBtns(true);
    if (!room.isVisible()) return;
    const auto slide = [this, &room, pushPage](Node&, float progress) {
        if (pushPage) return room.setHeight(kTabRoom * progress);
        tabs().setPosition(tabs().position().x, kTabRoom * (1 - progress));
    };
    slide(room, 0);
    room.run(act::expoOut(act::tween(kSeconds, slide)));
}

// It always uses the press: it closes with its own slide, never by `close`.
bool buildsListLayer::onReturn() {
    if (_type == View::List) return closeMenu();
    if (_widget && _widget->isOpen() && _widget->onReturn()) return true;

    _type = View::List;
    closeUpgrade();
    if (dd.mybuilds.findRow("pos", _pos)) return closeMenu();
    onShowBtns(false);
    show("lists");
    setText("title", langString("建造列表"));
    showList();
    return true;
}

bool buildsListLayer::closeMenu() {
    buildingMenuHost().closeBuilds();
    return true;
}

void buildsListLayer::closeHosted() {
    if (Screen* hosted = std::exchange(_widget, nullptr).get()) hosted->close();
}

void buildsListLayer::closeUpgrade() {
    if (_upgrade->isOpen()) _upgrade->close();
}

void buildsListLayer::onEnd() {
    closeHosted();
    closeUpgrade();
    stopPointing(child<ListView>("lists"));
    show("mask", false);
    _pos = 0;
    _type = View::List;
}

void buildsListLayer::endHosting() {
    onEnd();
    endOpening();
}

void buildsListLayer::closeNow() {
    stopAllActions();
    setVisible(false);
    if (Screen* hosted = std::exchange(_widget, nullptr).get()) pop.closeNow(*hosted);
    endHosting();
}

}  // namespace qelt
