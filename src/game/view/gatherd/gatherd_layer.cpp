/*
 * The screen lists the player's soldiers, wall defences and wounded in three sections and lets
 * some of one kind be dismissed. updates draws everything from dd, and tapping a row runs openPop,
 * which stores the section, kind and limit that the slider and the order rely on. onSureDismis
 * turns them into a request that is sent only after a confirmation. The reply reaches
 * onArmyAction, which draws the lists again.
 */
#include "game/view/gatherd/gatherd_layer.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/amount_slider.h"
#include "game/kit/kit.h"
#include "message/build/troops.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/effects.h"
#include "state/rules/march.h"
#include "state/rules/training.h"

namespace qelt {
namespace {
constexpr int kFirstPause = 5;
constexpr Id kMarchQueuesEffect = 2;
constexpr Id kUpkeepReductionEffect = 541;
// The chosen count rides over the slider's knob: 148 across the popup at none, 2.97 further for each whole percent.
constexpr float kCountAtNone = 148, kCountPerPercent = 2.97F;

Long effect(Id id) {
    return effectOf(dd.myeffect, id);
}

// The highest tier first.
std::vector<Id> soldiersOf(QueueType section) {
    // Goes through the configured kinds and keeps those held in the section. The sort is stable,
    // so kinds of one tier stay in table order: tiers 1, 3, 3, 2 become 3, 3, 2, 1.
    std::vector<Id> kinds;
    for (const SoldierRow& kind : dd.cfgSoldier) {
        if (heldCount(myForces(), section, kind.soldierid) > 0) kinds.push_back(kind.soldierid);
    }
    std::ranges::stable_sort(kinds, std::greater(), [](Id id) { return dd.cfgSoldier[id].step; });
    return kinds;
}

std::vector<Id> standingDefences() {
    std::vector<Id> kinds;
    for (const auto defence : dd.myWall) {
        if (defence["count"] > 0) kinds.push_back(defence["wallid"]);
    }
    return kinds;
}

// Adds the soldiers at home to those in every slot of the marching troops. The wounded are kept
// under "hurtcount" and aren't part of this sum.
Count soldiersInAll() {
    Count total = dd.soliders.sum("count");
    for (const std::string_view slot : kSoldierSlots) total += marchingSoldiers(dd.myTroops, slot);
    return total;
}

// Serves the rows and the popup alike. Defences are looked up in cfgSoldier too, so a wallid must
// have its row there.
void showKind(Widget& host, Id kind) {
    host.setPicture("icon", getArmyIcon(kind));
    host.setText("name", langString(dd.cfgSoldier[kind].soldierName));
    host.setText("stars", starLine(dd.cfgSoldier[kind].step));
}

}  // namespace

void gatherdLayer::onCreate() {
    _dismiss.attach(child<Widget>("dismiss"), {.rise = InnerPanel::Rise::None});
    onTap("dismiss/cancel", [this] { closePop(); });
    onTap("dismiss/sure", [this] { onSureDismis(); });
    auto& amount = child<AmountSlider>("dismiss/amount");
    amount.setFirstPause(kFirstPause);
    amount.onChange([this](AmountSlider&, Count count) { updateSliderByNum(count); });
}

void gatherdLayer::onShowGatherdLayer() {
    // Must be read before updates, because showRow works out each row's upkeep with _plus.
    _plus = effect(kUpkeepReductionEffect);
    closePop();
    updates();
    child<ScrollView>("roll").scrollToTop();
}

void gatherdLayer::onStart() {
    // Each section has its own reply, but all three carry the same result and are handled alike.
    for (const auto& reply : {Qmb_Queue_ArmysAction, Qmb_Queue_WallAction, Qmb_Queue_HealsAction})
        whileOpen(qz.net->registerEvent(reply, [this](const TroopActionResult& r) { onArmyAction(r); }));
}

bool gatherdLayer::onReturn() {
    return _dismiss.closeOnBack();
}

// Lets go of the pictures.
void gatherdLayer::onEnd() {
    setPicture("roll/summary/face", "");
    for (const char* rows : {"roll/armys/rows", "roll/walls/rows", "roll/hurts/rows"}) {
        for (const auto& row : child(rows).children()) row->child<Widget>("icon").setPicture("");
    }
}

// The lists are gathered first because the note for an empty screen depends on all three: it shows
// only when none has a kind in it.
void gatherdLayer::updates() {
    const std::vector<Id> armys = soldiersOf(queue::Training);
    const std::vector<Id> walls = standingDefences();
    const std::vector<Id> hurts = soldiersOf(queue::Heal);
    updateTop();
    updateList(queue::Training, "roll/armys", armys);
    updateList(queue::Wall, "roll/walls", walls);
    updateList(queue::Heal, "roll/hurts", hurts);
    show("roll/empty", armys.empty() && walls.empty() && hurts.empty());
}

void gatherdLayer::updateTop() {
    auto& summary = child<Widget>("roll/summary");
    const auto line = [&](const char* name, const char* caption, const std::string& value) {
        summary.child<Widget>(name).setText("caption", labelCaption(langString(caption)));
        summary.child<Widget>(name).setText("value", value);
    };
    summary.setPicture("face", getPlayerIcon(dd.myinfo.as<int>("face")));
    line("troops", "部队总数", getFormatMoney(soldiersInAll()));
    line("queues", "出战队列", partOf(dd.myTroops.rowCount(), effect(kMarchQueuesEffect)));
    line("upkeep", "消耗总计", getFormatMoney(dd.myResOut["keepfood"]) + "/h");
    line("defences", "城防总数", partOf(dd.myWall.sum("count"), totalCap(queue::Wall, dd.myeffect)));
    line("wounded", "受伤士兵", partOf(dd.soliders.sum("hurtcount"), batchCap(queue::Heal, dd.myeffect)));
}

// By hand rather than through the kit's table: a section's lines stand under the summary and the other sections in
// one scrolled roll, which a table of lines would cut into scrolls of their own.
// Rows are made only when a section outgrows those it has.
void gatherdLayer::updateList(QueueType section, const char* name, const std::vector<Id>& kinds) {
    show(name, !kinds.empty());
    auto& rows = child(name).child<Widget>("rows");
    // Rows are never removed, and those to spare are hidden: after 5 kinds, a list of 3 leaves 2
    // rows hidden. The section is fixed when a row is made, but the kind is read from the tag at
    // the tap, since a row may show another kind by then.
    while (rows.children().size() < kinds.size())
        rows.addClone(child<Widget>("line")).onTap([this, section](Widget& row) { openPop(section, row.tag()); });

    auto kind = kinds.begin();
    for (const auto& row : rows.children()) {
        row->setVisible(kind != kinds.end());
        // The iterator moves on only for visible rows, so it is never read past the end.
        if (row->isVisible()) showRow(static_cast<Widget&>(*row), section, *kind++);
    }
}

void gatherdLayer::showRow(Widget& row, QueueType section, Id kind) const {
    const Count held = heldCount(myForces(), section, kind);
    row.setTag(Tag(kind));
    showKind(row, kind);
    // Soldiers show how many are in the city out of all held, such as 300 of 500 when 200 are
    // marching. The other sections show just the number held.
    row.setText("count", section == queue::Training ? partOf(countInCity(myForces(), section, kind), held)
                                                    : getFormatMoney(held));
    row.show("upkeep", section != queue::Wall);
    row.setText("upkeep", showKM(foodUpkeep(dd.cfgSoldier[kind], held, _plus)) + "/h");
}

void gatherdLayer::openPop(QueueType section, Id kind) {
    playSound(sound::Pick);
    // Only those in the city can be dismissed. When all soldiers of a kind are away the popup
    // doesn't open; the other sections have no such check and show a range from 0 to 0.
    const Count most = countInCity(myForces(), section, kind);
    if (section == queue::Training && most <= 0) return tip("没有可以解散的士兵");

    _type = section;
    _soliderid = kind;
    auto& popup = child<Widget>("dismiss");
    showKind(popup, kind);
    popup.setText("least", most > 0 ? "1" : "0");
    popup.setText("most", getFormatMoney(most));
    // Set before the slider is touched, because its change handler leads to updateSliderByNum,
    // which measures the count against this limit.
    _sliderMax = most;
    popup.child<AmountSlider>("amount").setRange(0, most);
    popup.child<AmountSlider>("amount").setValue(0);
    // Called directly as well, so that the stored count and the label start from 0 even if the
    // slider reports no change.
    updateSliderByNum(0);
    _dismiss.show();
}

void gatherdLayer::updateSliderByNum(Count count) {
    _solidernum = count;
    auto& popup = child<Widget>("dismiss");
    auto& label = popup.child<Widget>("chosen");
    label.setText(getFormatMoney(count));
    // Whole percents only: 1 of 3 gives 33, which puts the label at 148 + 2.97 × 33 = 246.01. A
    // limit of 0 gives 0 percent and avoids dividing by zero.
    const Count percent = _sliderMax > 0 ? 100 * std::clamp<Count>(count, 0, _sliderMax) / _sliderMax : 0;
    // The offset is measured in the popup, but the label is placed within its own parent, so the
    // point goes through screen coordinates. Only x changes.
    const Vec2 over = popup.toScreen({kCountAtNone + kCountPerPercent * float(percent), 0});
    label.setPosition({label.parent()->toLocal(over).x, label.position().y});
}

void gatherdLayer::closePop() {
    _dismiss.hide();
}

void gatherdLayer::onSureDismis() {
    if (_solidernum <= 0) return tip("数量不能为0");
    closePop();
    // The order is built now and copied into the callback, so what gets sent is what was chosen
    // here, even if the stored kind or count changes before the answer.
    const Message order = orderRequest(_type, TroopAction::Dismiss, _soliderid, _solidernum);
    dialogs().onShowSure(*this, {.title = langString("是否确认要解散"),
                                 .text = langString("解散部队不会退还资源，请慎重考虑"),
                                 .onConfirm = [order] { qz.net->rpc(order, Mask::Clear); },
                                 .look = SureLook::RedTitle});
}

void gatherdLayer::onArmyAction(const TroopActionResult& result) {
    // A refused order leaves the lists and the popup untouched.
    if (refuse(result.code)) return;
    updates();
    closePop();
    playSound(sound::Troops);
    // The city layer may be absent, hence the test.
    if (dd.cityLayer) dd.cityLayer->updateCityArmys();
}

}  // namespace qelt
