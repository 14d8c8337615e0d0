/*
 * Fills one list widget with a queue or a march and routes its taps. Widgets are reused, so each
 * `show` call sets `_type` or `_march` anew, and the handlers, bound once in the constructor, read
 * them at the moment of the tap. `_march` being 0 is what marks a queue. Since the panel redraws
 * each second, the pictures are replaced just when they differ.
 */
#include "game/hud/queues/queue_row.h"

#include "engine/ui/progress.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/hud/queues/jobs.h"
#include "game/hud/queues/march_status.h"
#include "game/hud/queues/queue_actions.h"
#include "game/hud/queues/queue_panel.h"
#include "game/kit/building_picture.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

struct Offer {
    std::string_view button;
    std::string_view fill;
};

// One way to go faster has one colour everywhere: speed-up gold, alliance help blue, free green. The bar takes the
// colour of the button beside it; healing keeps the free bar.
Offer offerFor(ConstTableRow job) {
    if (isFreeToFinish(job)) return {"Free", "fillGreen"};
    if (canAskAllies(job["type"]) && !tutorial().isStepShowing()) return {"Help", "fillBlue"};
    return {"speedup", job["type"] == queue::Heal ? "fillGreen" : "fillGold"};
}

}  // namespace

// The handlers capture `this`, so the row must stay at its address; that is why copying is
// deleted. "enlist" shares the handler of the row itself, because `onGoAction` also collects what
// is ready.
QueueRow::QueueRow(Widget& widget) : _widget(widget) {
    const auto go = [this] {
        if (_march == 0) return onGoAction(_type);
        hudElement<QueuePanel>().collapse();  // the march's menu opens where the list stands
        onTroop(_march);
    };
    widget.onTap(go);
    widget.onTap("enlist", go);
    widget.onTap("speedup", [this] { onGoldSpeed(_type); });
    widget.onTap("Free", [this] { onFree(_type); });
    widget.onTap("Help", [this] { onUnionHelp(_type); });
}

void QueueRow::showQueue(QueueType type, std::string_view caption) {
    _type = type;
    // The widget may have shown a march before; a leftover id would send the tap to that march.
    _march = 0;
    _widget.setVisible(true);
    const auto job = jobOf(type);
    _widget.show("icon/remove", isDemolition(job));
    if (job) return showJob(job);

    // The second builder counts as locked while no VIP job is running, and its note then says so
    // in place of "idle".
    const bool locked = type == queue::SecondBuild && !jobOf(queue::Vip);
    _widget.setText("name", langString(caption));
    showPicture(fmt::format("images/icon/que/{}.png", int(type)));
    showNote(langString(locked ? "VIP激活期间可用" : "空闲"));
    showButton({});
}

void QueueRow::showJob(ConstTableRow job) {
    _widget.setText("name", titleOf(job));
    showPicture(iconOf(job), buildingOf(job));
    // Comes before the offers, since a finished job has nothing left to speed up and needs the
    // collecting button alone.
    if (isReadyToCollect(job)) {
        showNote(langString("已完成"));
        _widget.setText("enlist", langString(_type == queue::Training ? "入伍" : "验收"));
        showButton("enlist");
        if (_type == queue::Training) Lessons::soldiersReady();
        return;
    }
    const Offer offer = offerFor(job);
    // Wall and siege bars grow with the work and the others shrink: a job 30 percent done shows 30
    // for a wall and 70 for a construction.
    const bool fillsUp = _type == queue::Wall || _type == queue::Siege;
    showClock({timeLeft(job), fillsUp ? percentDone(job) : 100 - percentDone(job)}, offer.fill);
    showButton(offer.button);
}

// Only the id is kept, for the tap. `_type` keeps its old value, which does no harm because the
// buttons that use it are hidden here.
void QueueRow::showMarch(ConstTableRow march) {
    _march = march["id"];
    _widget.setVisible(true);
    _widget.show("icon/remove", false);
    _widget.setText("name", marchTitle(march));
    showPicture(marchPicture(march));
    showClock(marchRowClock(march, getServerTime()), "fillGold");
    showButton({});
}

void QueueRow::hide() {
    _widget.setVisible(false);
}

void QueueRow::showPicture(std::string_view picture, ConstTableRow building) {
    auto& holder = _widget.child<Widget>("icon/icon");
    if (holder.picture() != picture) holder.setPicture(picture);

    // One that doesn't stand yet shows as it will.
    const std::pair shown{building.as<int>("bid"), std::max(building.as<int>("level"), 1)};
    // Stores the new pair and compares the old one in one step, so an unchanged building isn't
    // drawn again on each redraw.
    if (std::exchange(_building, shown) == shown) return;
    building ? showBuildingPicture(holder, shown.first, shown.second) : clearBuildingPicture(holder);
}

// With a percentage the time stands on the bar; without one the bar is hidden and the same text
// goes to the note. Both are set each time because a reused row may come from either state.
void QueueRow::showClock(const MarchClock& clock, std::string_view fill) {
    auto& bar = _widget.child<ProgressBar>("progress");
    bar.setVisible(clock.percent.has_value());
    bar.setPercent(clock.percent.value_or(0));
    bar.setFill(fill);
    const std::string time = clock.time ? getLeftTime(*clock.time) : "";
    bar.setText("time", time);
    _widget.show("note", !clock.percent);
    _widget.setText("note", time);
}

void QueueRow::showNote(const std::string& text) {
    _widget.show("progress", false);
    _widget.show("note");
    _widget.setText("note", text);
}

// Shows the named button and hides the rest. An empty name leaves "go", as for idle queues and
// marches.
void QueueRow::showButton(std::string_view name) {
    for (const std::string_view button : {"speedup", "Free", "Help", "enlist"}) _widget.show(button, button == name);
    _widget.show("go", name.empty());
}

}  // namespace qelt
