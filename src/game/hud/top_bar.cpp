/*
 * Draws the player's resources, gold, power, portrait and stamina from `dd`, and redraws single
 * figures when their bound fields change. Showing the bar in any scene but a battle refreshes it
 * as a whole. A gain takes a longer way: the table holds the new stock already, so `_countUps`
 * keeps the part not yet shown, and a timer lowers it until the figure has caught up and is
 * redrawn plainly.
 */
#include "game/hud/top_bar.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/hud_bars.h"
#include "framework/view_helpers.h"
#include "game/hud/bindings.h"
#include "game/hud/gains.h"
#include "game/hud/notice_bar.h"
#include "game/hud/shortcuts.h"
#include "game/kit/gold_counter.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/player_stamina.h"
#include "state/qz.h"
#include "state/rules/production.h"

namespace qelt {
namespace {

// A gain is spread over at most ten ticks of 0.1 seconds, so it takes about a second.
constexpr int kCountUpTicks = 10;
constexpr float kCountUpInterval = 0.1F;

struct ResourceSlot {
    Resource resource;
    std::string_view icon;
    int boostRow;  // of `cfgBuffShow`
};

// From left to right.
constexpr ResourceSlot kSlots[]{{Resource::Wood, "wood_icon", 8},
                                {Resource::Food, "food_icon", 9},
                                {Resource::Stone, "stone_icon", 10},
                                {Resource::Iron, "icon_iron", 11},
                                {Resource::Silver, "silver_icon", 12}};

// A stock is never below zero; a figure that says so came from a fault, and would not fit its box.
Count shownStock(Resource resource) {
    return std::max<Count>(getResource(resource), 0);
}

}  // namespace

void TopBar::onCreate() {
    onTap("resArea", showRes);
    onTap("header/header", showPower);
    onTap("power", showPower);
    checkResIcon();
}

void TopBar::initEvent() {
    for (const ResourceSlot& slot : kSlots) {
        // The handler keeps a reference to the slot, which stays valid because `kSlots` has static
        // storage.
        keep(bindHudField(columnOf(slot.resource), [this, &slot](const FieldChange&) { setResource(slot.resource); }));
    }
    keep(bindHudField("power", [this](const FieldChange& change) { updatePower(change); }));
    keep(bindHudField("face", [this](const FieldChange&) { setFace(); }));
}

void TopBar::onShow(SceneKind scene, bool slideIn) {
    setVisible(scene != SceneKind::Battle);
    // In a battle the bar is neither moved nor refreshed; the next scene's `onShow` does both.
    if (!isVisible()) return;
    slideHome(float(qz.height), float(qz.height) - HudBars::kTopBarHeight, slideIn);
    updateRes();
}

// Gold has no slot in the resource area, so it, like any resource without a slot, falls through to
// the gold counter's icon.
Widget& TopBar::icon(Resource resource) const {
    for (const ResourceSlot& slot : kSlots) {
        if (slot.resource == resource) return child("resArea").child<Widget>(slot.icon);
    }
    return child<Widget>("gold/icon");
}

Widget& TopBar::figure(Resource resource) const {
    // The label bears the name of the resource's table column, the same name that `initEvent`
    // binds.
    return child("resArea").child<Widget>(columnOf(resource));
}

void TopBar::pulse(Resource resource) {
    shake3(&icon(resource));
}

void TopBar::pulsePower() {
    shake3(&powerBox().child("label"));
}

void TopBar::updateRes() {
    for (const Resource resource : kCityResources) setResource(resource);
    setResource(Resource::Gold);
    setPower();
    hudElement<NoticeBar>().setVip();
    setFace();
    setHP();
}

void TopBar::setResource(Resource resource, std::optional<Count> gain) {
    // The gold counter refreshes itself and has no count-up here, but a gain of gold still gets
    // its floating label below.
    if (resource == Resource::Gold) {
        child<GoldCounter>("gold").refresh();
    } else if (gain) {
        startCountUp(resource, *gain);
    } else {
        figure(resource).setText(showKM(shownStock(resource)));
        // Clears the green that a count-up may have left.
        figure(resource).setColor({});
    }
    if (gain) addResLabel(resource, *gain);
}

void TopBar::startCountUp(Resource resource, Count gain) {
    CountUp& run = _countUps[resource];
    // A gain that arrives during a count-up is added to the rest of the earlier one, and the step
    // is worked out again for the sum.
    run.value += gain;
    // Rounded up, so the run never exceeds ten ticks: a gain of 25 gives (25 + 9) / 10 = 3, and
    // the ninth tick finishes it.
    run.step = (run.value + kCountUpTicks - 1) / kCountUpTicks;
    run.green = true;
    // Ends the earlier timer, so only one counts on this label.
    figure(resource).stopAllActions();
    schedule(
        figure(resource), [this, resource] { countUp(resource); }, kCountUpInterval);
}

void TopBar::countUp(Resource resource) {
    CountUp& run = _countUps[resource];
    Widget& label = figure(resource);
    // A gain of zero or less gives a step of zero or less, and ends here on the first tick. So
    // does a rest no larger than one step, which leaves the last figure to the exact redraw.
    if (run.step <= 0 || run.value <= run.step) {
        run = {};
        label.stopAllActions();
        return setResource(resource);
    }
    run.green = !run.green;
    run.value -= run.step;
    // With a stock of 1000 after a gain of 25, the first tick leaves 22 and shows 1000 - 22 = 978.
    // The floor of zero covers a stock that has been spent meanwhile.
    label.setText(showKM(std::max<Count>(shownStock(resource) - run.value, 0)));
    label.setColor(run.green ? kGainGreen : Color{});
}

void TopBar::updatePower(const FieldChange& change) {
    if (!change.in(dd.myinfo)) return;  // the alliance has a column of that name too
    // Only growth is announced; a loss just redraws the figure.
    if (change.newValue > change.oldValue) hudElement<PowerGain>().showGain(change.newValue - change.oldValue);
    setPower();
}

void TopBar::setPower() {
    setText("power", showKM(std::max<Count>(dd.myinfo["power"], 0)));
}

void TopBar::setFace() {
    setPicture("header/header", getPlayerIcon(dd.myinfo.as<int>("face")));
}

void TopBar::setHP() {
    child<ProgressBar>("header/hp_bar").setRatio(double(staminaNow()), double(dd.myinfo["MaxActive"]));
}

void TopBar::checkResIcon() {
    // The slots that show take these places from the left, by their icons' middles: silver stands in oil's place, or
    // steel's, until those come into play. The flyers of a collection aim at the same points.
    constexpr float kIconMiddles[]{29, 150, 269, 389, 508};
    constexpr float kIconMiddleInSlot = 25;
    std::size_t place = 0;
    for (const ResourceSlot& slot : kSlots) {
        Node& shown = *icon(slot.resource).parent();
        shown.setVisible(dd.myinfo["level"] >= firstLevelWith(slot.resource));
        // Only a visible slot uses up a place, which closes the gaps. The third one that shows
        // goes to 269 - 25 = 244, whichever resource it is.
        if (shown.isVisible()) shown.setPosition(kIconMiddles[place++] - kIconMiddleInSlot, 0);
    }
}

void TopBar::checkResBuffIcon() {
    for (const ResourceSlot& slot : kSlots) {
        const bool boosted = bool(dd.myplus.findRow("id", dd.cfgBuffShow[slot.boostRow].effect));
        Widget& slotIcon = icon(slot.resource);
        // The mark is put only on a slot that shows, but is taken off a hidden one too.
        if (!boosted || slotIcon.parent()->isVisible()) slotIcon.show("buff", boosted);
    }
}

}  // namespace qelt
