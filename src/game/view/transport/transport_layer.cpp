/*
 * Lets the player choose how much of each resource to send, and sends it. The chosen amounts live
 * in _ress alone; sliders and number boxes only propose, and updateResNum turns each proposal into
 * an allowed amount and writes it back to the row. onShowTransportLayer must store the receiver
 * before onBefore builds the rows, since the receiver's level decides which resources appear.
 * Limits and tax come from terms(), which reads the table that initCfg fills at creation. The
 * screen closes on the server's reply, not on the tap.
 */
#include "game/view/transport/transport_layer.h"

#include "engine/base/diagnostics.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/row_table.h"
#include "message/union/perks.h"
#include "state/config/city_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Color kFull{179, 4, 24};
constexpr Color kRoomLeft{183, 197, 199};
constexpr const char* kNoTime = "00:00:00";

// The resource ids of the screen, from 1: stone, wood, iron, food and silver, as the request orders them.
constexpr int idOf(Resource resource) {
    // Relies on the five resources following each other in the enum: Stone gives 1, Wood 2.
    return int(resource) - int(Resource::Stone) + 1;
}

constexpr std::size_t slotOf(Resource resource) {
    // Index into _ress, so Stone is 0; its order is also the order of the request.
    return std::size_t(idOf(resource) - 1);
}

const char* nameOf(Resource resource) {
    switch (resource) {
        case Resource::Stone: return "石油";
        case Resource::Wood: return "木材";
        case Resource::Iron: return "钢铁";
        case Resource::Food: return "粮食";
        default: return "银币";
    }
}

Widget* rowOf(const ListView& list, Resource resource) {
    // The id is the tag that updateList gave the row. A resource that is not offered has no row,
    // so callers test for null.
    return list.findItem(idOf(resource));
}

std::string percentText(Long percent) {
    // The config counts in tenths of a percent: 125 becomes "12.5%", and 120 becomes "12%" without
    // a decimal.
    return percent % 10 == 0 ? fmt::format("{}%", percent / 10) : fmt::format("{}.{}%", percent / 10, percent % 10);
}

}  // namespace

void transportLayer::onCreate() {
    onTap("cancel", [this] { reset(); });
    onTap("go", [this] { onGo(); });
    onTap("info", [this] { openPop(); });
    _tax.attach(child<Widget>("taxPop"), {.rise = InnerPanel::Rise::Effect,
                                          .shade = &child<Widget>("taxMask"),
                                          .backKey = this,
                                          .close = &child<Widget>("taxPop/closeTax")});
    child<Label>("title").setOutline(3, Color::hex(0x000000));
    initCfg();
    // Both callbacks read the members when the table refreshes, so openPop sets them first. Row
    // index 0 is level 1.
    child<RowTable>("taxPop/taxList")
        .setRows({.count = [this] { return int(_taxLevels); },
                  .fill = [this](Widget& row, int index) { fillTax(row, index + 1); }});
}

void transportLayer::initCfg() {
    _cfgTransport.clear();
    for (const TransportRow& row : transportLevels(qz.dbmanager)) {
        _cfgTransport[row.level] = {row.percent, row.transport};
    }
}

TransportTerms transportLayer::terms() const {
    const Long level = dd.myinfo["level"];
    const auto found = _cfgTransport.find(level);
    if (found != _cfgTransport.end()) return found->second;
    // A level missing from the table is reported, and the screen goes on with default terms.
    diagnose("cfg_transport has no level {}", level);
    return {};
}

void transportLayer::onShowTransportLayer(const TransportReceiver& receiver) {
    _params = receiver;
    updateGold();
    resetList();
}

// The reply is awaited from the start: a Send tapped while the screen still fades in must not lose its answer.
bool transportLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_union_ResourceTransport, [this](Code code) { onResourceTransport(code); }));
    updateInfo();
    updateList();
    return true;
}

void transportLayer::onStart() {
    whileOpen(qz.net->bindProperty("gold", [this] { updateGold(); }));
}

void transportLayer::onEnd() {
    child<Widget>("list").removeAllChildren();
    closePop();
}

void transportLayer::freePictures() {
    setPicture("icon", kNoPicture);
}

// The back key is the tax panel's own while it is shown; this is for the screen's close button.
bool transportLayer::onReturn() {
    return _tax.closeOnBack();
}

void transportLayer::updateGold() {
    child<GoldCounter>("gold").refresh();
}

void transportLayer::resetList() {
    // The amounts must be zero before updateList draws its rows, which start at 0 without looking
    // at _ress.
    _ress = {};
    _timeShown = false;
    closePop();
}

// One row for each resource that the lower of both levels allows.
void transportLayer::updateList() {
    auto& list = child<Widget>("list");
    list.removeAllChildren();
    for (const Resource resource : transportResources(dd.myinfo.as<int>("level"), _params.level)) {
        Widget& row = list.addClone(child<Widget>("resItem"));
        // The tag ties the row to its resource: rowOf searches by it and reset works back from it.
        row.setTag(idOf(resource));
        row.setText("name", langString(nameOf(resource)));
        row.setText("held", showKM(getResource(resource)));
        row.setPicture("icon", fmt::format("images/icon/res/ic0{}_bk.png", idOf(resource)));
        // Set before the handler is attached, so that this first value does not come back as a
        // player's choice.
        row.child<Slider>("slider").setPercent(0);
        row.child<Slider>("slider").onChange(
            [this, resource](Slider&, double percent) { sliderEvent(resource, percent); });
        auto& edit = row.child<EditBox>("edit");
        edit.setText("0");
        edit.onEdit([this, resource](EditBox& box, EditEvent event) { editBoxTextEventHandle(resource, box, event); });
    }
    setText("capacity", "0/" + showKM(terms().capacity));
    child("capacity").setColor(kRoomLeft);
    setText("go/time", kNoTime);
}

void transportLayer::updateInfo() {
    Count sent = 0;
    for (const Count amount : _ress) sent += amount;
    // The tax is worked out on the sum of all amounts before tax, while the capacity line shows
    // what is left after it.
    setText("tax", showKM(taxOf(sent, terms().percent)));
    setPicture("icon", "images/icon/battle/type/1.jpg");
}

// Every change of an amount by slider or number passes through here. A proposal is cut to what the
// player holds and to the capacity that the other resources leave, and then the figures and the
// row follow the result. The typed flag tells whether the slider still has to be moved to match.
void transportLayer::updateResNum(Resource resource, Count proposal, bool typed) {
    const TransportTerms rule = terms();
    const Count held = getResource(resource);
    Count othersNet = 0;
    for (std::size_t slot = 0; slot < _ress.size(); ++slot) {
        // Capacity is measured after tax, so the other amounts count net. This resource's old
        // amount is left out because the proposal replaces it.
        if (slot != slotOf(resource)) othersNet += netOf(_ress[slot], rule.percent);
    }
    const Count amount = allowedAmount(proposal, held, othersNet, rule);
    _ress[slotOf(resource)] = amount;

    setText("capacity", showKM(othersNet + netOf(amount, rule.percent)) + "/" + showKM(rule.capacity));
    child("capacity").setColor(reachesCapacity(amount, othersNet, rule) ? kFull : kRoomLeft);
    updateInfo();

    Widget* row = rowOf(child<ListView>("list"), resource);
    if (!row) return;
    row->child<EditBox>("edit").setText(std::to_string(amount));
    // A drag that was accepted as it is leaves the slider where the finger put it. It is moved
    // only for a typed number or a proposal that was cut, and a stock of 0 is skipped because it
    // would be the divisor.
    if (held > 0 && (typed || amount != proposal)) {
        // Rounded up, so that a small amount still shows: 1 of 300 gives (100 + 299) / 300 = 1
        // percent, where plain division would give 0.
        row->child<Slider>("slider").setPercent(double((amount * 100 + held - 1) / held));
    }
    _timeShown = true;
    showTime();
}

void transportLayer::sliderEvent(Resource resource, double percent) {
    const Count held = getResource(resource);
    // Whole percents only, and multiplied before dividing: 33.7 percent of 250 is 33 * 250 / 100 =
    // 82. A negative stock counts as 0, so the proposal cannot go below zero.
    const Count proposal = Count(std::floor(percent)) * std::max<Count>(held, 0) / 100;
    if (Widget* row = rowOf(child<ListView>("list"), resource)) {
        row->child<EditBox>("edit").setText(std::to_string(proposal));
    }
    // Runs after the box was filled with the proposal, so that the allowed amount is what remains
    // in it.
    updateResNum(resource, proposal, false);
}

// Only the return key takes what was typed; until then the amount stays, whatever the box shows.
void transportLayer::editBoxTextEventHandle(Resource resource, EditBox& box, EditEvent event) {
    if (event == EditEvent::Return) updateResNum(resource, typedAmount(box.text()), true);
}

void transportLayer::showTime() {
    // The zeros stay until an amount has been set once. Setting it back to 0 by hand keeps the
    // time; reset brings the zeros back.
    if (!_timeShown) return setText("go/time", kNoTime);
    const int width = qz.world_maplayerSize.width;
    setText("go/time", getLeftTime(transportSeconds(dd.mycity.as<int>("cid"), _params.cid, width), ":"));
}

void transportLayer::reset() {
    auto& list = child<ListView>("list");
    for (std::size_t i = 0; i < list.itemCount(); ++i) {
        Widget& line = list.item(i);
        line.child<EditBox>("edit").setText("0");
        line.child<Slider>("slider").setPercent(0);
        // Undoes idOf: tag 2 becomes Stone + 1, which is Wood. The stock is read again, as it may
        // have changed since the rows were built.
        line.setText("held", showKM(getResource(Resource(line.tag() - 1 + int(Resource::Stone)))));
    }
    // Cleared after the sliders were moved, so that anything their handlers may have written on
    // the way does not last.
    _ress = {};
    _timeShown = false;
    setText("capacity", "0/" + showKM(terms().capacity));
    child("capacity").setColor(kRoomLeft);
    setText("go/time", kNoTime);
    updateInfo();
}

void transportLayer::onGo() {
    Count sent = 0;
    for (const Count amount : _ress) sent += amount;
    if (sent <= 0) return tip("请选择要运输的资源");
    // The request takes all five amounts before tax, with zeros for those not chosen or not
    // offered.
    qz.net->rpc(transportRequest(_params.touid, _ress), Mask::Clear);
}

void transportLayer::onResourceTransport(Code code) {
    // A refused transport leaves the screen open with its amounts, so the player can change them
    // and send again.
    if (refuse(code)) return;
    close();
}

// One row for each level from 1 while they follow each other; the player's own stands out.
void transportLayer::openPop() {
    auto& list = child<RowTable>("taxPop/taxList");
    const Long mine = _taxMine = dd.myinfo["level"];
    // Counting stops at the first gap: with levels 1, 2, 3 and 5 in the table it gives 3.
    _taxLevels = 0;
    while (_cfgTransport.contains(Long(_taxLevels) + 1)) ++_taxLevels;
    list.refresh();
    // Comes after the refresh, which builds the rows to scroll to. Level 4 is row 3; a level
    // outside the counted rows leaves the list where it is.
    if (mine >= 1 && std::size_t(mine) <= _taxLevels) list.scrollRowIntoView(int(mine - 1));
    _tax.show();
}

void transportLayer::fillTax(Widget& row, Long level) {
    // at() throws for a missing level, so fillTax may only be called for levels that openPop has
    // counted.
    const TransportTerms& at = _cfgTransport.at(level);
    row.setPicture(level == _taxMine ? "public/v2/title2.png" : "public/v2/title3.png");
    row.setText("level", std::to_string(level));
    row.setText("capacity", showKM(at.capacity));
    row.setText("percent", percentText(at.percent));
}

void transportLayer::closePop() {
    _tax.hide();
}

}  // namespace qelt
