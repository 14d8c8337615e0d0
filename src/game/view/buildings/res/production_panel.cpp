/*
 * Shows a producing building's output, capacity and stock, and collects the stock on request.
 * Opening a panel sets the plot and looks up its building; the shared start then fills the figures
 * and sets a timer that redraws them about once a second, or sooner when the server settles the
 * plot. Collecting posts a request without waiting, and the answer returns as an event that
 * reaches the subclass's `onGain`. The plot and building must be set before the shared start runs,
 * since the figures are found by them.
 */
#include "game/view/buildings/res/production_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/error_report.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/upward/toasts.h"
#include "message/city_message.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_list.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/economy.h"
#include "state/rules/effects.h"

namespace qelt {
namespace {

constexpr Color kFull{237, 101, 101};
constexpr Color kFilling{118, 137, 137};
constexpr Color kCaption{255, 255, 255};
constexpr Color kDimCaption{116, 123, 125};
// Serves as both the timer's rate and the number of ticks between redraws: 60 ticks of 1/60 second
// make about one second.
constexpr int kRedrawFrames = 60;

// Buildings 23 to 27 make oil (stone), wood, steel (iron), food and silver, in the order of their gift kinds.
struct Produce {
    const char* icon;
    const char* word;
};
// Indexed by the building's distance from the oil well, so the order of the entries matters.
constexpr Produce kProduce[]{{"images/icon/res/ic01_bk.png", "石油"},
                             {"images/icon/res/ic02_bk.png", "木材"},
                             {"images/icon/res/ic03_bk.png", "钢铁"},
                             {"images/icon/res/ic04_bk.png", "粮食"},
                             {"images/icon/res/ic05_bk.png", "银币"}};

bool makesResource(Id bid) {
    return bid >= building::OilWell && bid <= building::Residence;
}

// Does no range check; a building outside the five must be kept out by the caller, as resLayer
// does with makesResource.
const Produce& produceOf(Id bid) {
    return kProduce[bid - building::OilWell];
}

void reportGain(const ResourceGain& gain, Id bid) {
    Toasts* bar = sceneToasts();
    if (!bar) return;
    tip("成功收取{0}{1}", {gain.amount, langString(produceOf(bid).word)}, TipStyle::Good);
    // Building 25 lies 2 past the oil well, so it gives the gift kind 2 past Stone, matching the
    // third entry of kProduce.
    const auto kind = GiftKind(int(GiftKind::Stone) + int(bid - building::OilWell));
    bar->showGiftNotice({kind, 0, gain.amount}, {360, float(qz.height) / 2});
}

}  // namespace

bool ProductionPanel::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_ResourceGain, [this](const ResourceGain& gain) { backResourceGain(gain); }));
    return false;
}

// A refused collection stops here and announces no gain.
void ProductionPanel::backResourceGain(const ResourceGain& gain) {
    if (!refuse(gain.code)) onGain(gain);
}

void ProductionPanel::onCreate() {
    _collect = &child<Button>("getBtn");
}

// Without a production row the figures are blanked and no timer starts, so the panel stays that
// way until it is opened again.
void ProductionPanel::onStart() {
    _collect->onTap([this] { getRes(); });
    if (!onUpdate()) return cclog3(fmt::format("pos error:{}", _pos));
    _tick = 0;
    every(1.0F / kRedrawFrames, [this] { updateRes(); });
}

// The level table of the building on the plot. A menu kept open while its building went (torn down while another
// screen stood over it) has none to show.
void ProductionPanel::showLevels() {
    if (_bid != 0) pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv});
}

void ProductionPanel::onEnd() {
    pop.onClosePopDialog(screen::buildHelp);
}

// Must run after `_pos` is set. A plot with no building leaves `_bid` at 0, which showLevels
// checks for.
void ProductionPanel::lookUpBuilding() {
    const auto built = dd.mybuilds.findRow("pos", _pos);
    _bid = built.as<int>("bid");
    _lv = std::max(built.as<int>("level"), 1);
    const Id kind = _bid - building::OilWell;
    // The effect ids run parallel to the buildings: for building 25, `kind` is 2 and the ids are
    // 103, 513 and 123.
    _bonuses = {101 + kind, 511 + kind, 121 + kind};
}

bool ProductionPanel::onUpdate() {
    int count = 0;
    // Each comparison adds 0 or 1, which counts the player's buildings of this kind over all
    // plots.
    for (const auto built : dd.mybuilds) count += built["bid"] == _bid;
    setText("count", fmt::format("{}", count));
    showExtra();

    const auto output = dd.myResInfo.find(_pos);
    Button& collect = *_collect;
    if (output == dd.myResInfo.end()) {  // a kept panel must not show the plot before
        for (const char* label : {"output", "outputBonus", "stock", "capacity", "capacityBonus", "fill/fillText"}) {
            setText(label, "");
        }
        child<ProgressBar>("fill").setPercent(0);
        collect.setActive(false);
        collect.setBright(false);
        collect.label().setColor(kDimCaption);
        return false;
    }
    const BuildingLevelRow* level = dd.cfgBuildingUp.find(_bid, _lv);
    // A level missing from the config counts as zero output and capacity.
    const Count base = level ? level->value1 : 0, room = level ? level->value2 : 0;
    const Long outputBonus = effectOf(dd.myeffect, _bonuses.output1) + effectOf(dd.myeffect, _bonuses.output2);
    const Long roomBonus = effectOf(dd.myeffect, _bonuses.capacity);
    // The stock is reckoned with the full rate and capacity, while the labels show the base and
    // the bonus part separately.
    const Count rate = withBonus(base, outputBonus), capacity = withBonus(room, roomBonus);
    const Count shownBonus = bonusPart(base, outputBonus), shownRoom = bonusPart(room, roomBonus);
    setText("output", showKM(base));
    setText("outputBonus", shownBonus > 0 ? "+" + showKM(shownBonus) : "");
    setText("capacity", "/" + showKM(room));
    setText("capacityBonus", shownRoom > 0 ? "+" + showKM(shownRoom) : "");

    const ResourceOutput& row = output->second;
    // Projects the last settled amount forward to the server's present time, so the figure grows
    // between settlements without a request.
    const Count stock = fieldStock(row.nowNum, row.lastUpdate, rate, capacity, getServerTime());
    setText("stock", showKM(stock));
    child("stock").setColor(stock >= capacity ? kFull : kFilling);
    showFill(stock, capacity);
    collect.setActive(stock > 0);
    collect.setBright(stock > 0);
    collect.label().setColor(stock > 0 ? kCaption : kDimCaption);
    // Remembered so that updateRes can tell a newer settlement from the one already drawn.
    _lastUpdate = row.lastUpdate;
    return true;
}

// How full the store is, as a bar under the figures: red once nothing more fits.
void ProductionPanel::showFill(Count stock, Count capacity) {
    auto& bar = child<ProgressBar>("fill");
    // A stock of 50 in 200 gives 25, and 199 in 200 gives 99, since the division rounds down. An
    // overfull 300 in 200 is held at 100, and a capacity of zero gives 0 without dividing.
    const Count percent = capacity > 0 ? std::min<Count>(stock * 100 / capacity, 100) : 0;
    bar.setPercent(double(percent));
    bar.setFill(stock >= capacity && capacity > 0 ? "fillRed" : "fillGreen");
    bar.setText("fillText", fmt::format("{}%", percent));
}

void ProductionPanel::updateRes() {
    const auto output = dd.myResInfo.find(_pos);
    const bool newer = output != dd.myResInfo.end() && output->second.lastUpdate > _lastUpdate;
    // A settlement newer than the drawn one redraws at once, so a collection shows on the next
    // tick. A plot that loses its row is blanked at the next regular redraw.
    if (++_tick < kRedrawFrames && !newer) return;
    _tick = 0;
    onUpdate();
}

void ProductionPanel::getRes() {
    // Sends nothing once `pop` no longer holds this dialog under its key.
    if (!pop.getDialog(key())) return;
    qz.net->postMessage(collectRequest(_pos));  // no overlay: every press asks again
}

void resLayer::onCreate() {
    // Goes first, as it finds the collect button that the rest of the panel uses.
    ProductionPanel::onCreate();
    setPanelName("resLayer");
}

void resLayer::onShowRes(const PlotArgs& plot) {
    _pos = plot.pos;
    lookUpBuilding();
    _collect->setName(fmt::format("getBtn{}", _bid));  // which sound it plays
    // Only logs; the panel still opens, and the shared start blanks its figures.
    if (_pos <= 0 || !dd.myResInfo.contains(_pos)) cclog3("pos=0 error");
}

void resLayer::onStart() {
    // Set at each opening, because the same panel may serve an oil well and then a farm. The check
    // keeps produceOf within its table when the plot has no building.
    if (makesResource(_bid)) {
        setText("notice", langString(dd.cfgBuilding[_bid].tips2));
        setPicture("icon", produceOf(_bid).icon);
        setPicture("stockIcon", produceOf(_bid).icon);
    }
    onTap("help", [this] { showLevels(); });
    ProductionPanel::onStart();
}

void resLayer::onGain(const ResourceGain& gain) {
    // The notice goes by the building named in the gain, and silver from a residence is left to
    // homeLayer.
    if (gain.bid >= building::OilWell && gain.bid <= building::Farm) reportGain(gain, gain.bid);
}

void homeLayer::onCreate() {
    ProductionPanel::onCreate();
    setPanelName("homeLayer");
}

void homeLayer::onShowHome(const PlotArgs& plot) {
    _pos = plot.pos;
}

void homeLayer::onStart() {
    lookUpBuilding();
    // These texts and pictures are the same for each residence, so they are set once, unlike those
    // of resLayer.
    if (!_init) {
        _init = true;
        setText("notice", langString(dd.cfgBuilding[building::Residence].tips2));
        setPicture("icon", produceOf(building::Residence).icon);
        _collect->setText(langString("征收"));
        setText("helpText", langString("点击查看建筑效果"));
        onTap("help_27", [this] { showLevels(); });
    }
    ProductionPanel::onStart();
}

void homeLayer::showExtra() {
    const BuildingLevelRow* own = dd.cfgBuildingUp.find(_bid, _lv);
    // The sum starts at 10 before any residence counts: residences giving 20 and 30 show a total
    // of 60.
    Count total = 10;
    for (const auto built : dd.mybuilds) {
        if (built["bid"] != building::Residence) continue;
        // Level 0 counts as level 1, in line with lookUpBuilding.
        const BuildingLevelRow* level = dd.cfgBuildingUp.find(building::Residence, std::max<Long>(built["level"], 1));
        total += level ? level->value3 : 0;
    }
    setText("share", showKM(own ? own->value3 : 0));
    setText("total", showKM(total));
}

void homeLayer::onGain(const ResourceGain& gain) {
    reportGain(gain, building::Residence);
}

}  // namespace qelt
