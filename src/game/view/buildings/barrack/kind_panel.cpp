/*
 * Fills the panel of the chosen kind by writing texts, colours and visibility into named child
 * widgets. KindPanel keeps nothing but a reference to its root, so TroopScreen makes a new one
 * whenever it needs it, and what was shown before stays until it is overwritten. showKind fills
 * the upper figures. One of showOrderPart, showLockPart and showQueuePart then picks the lower
 * part through showPart. Range, price and progress are written separately, whichever part is on
 * show.
 */
#include "game/view/buildings/barrack/kind_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "game/kit/amount_slider.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/view/buildings/barrack/kind_cards.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr int kMostStars = 6;
constexpr int kStoneLevel = 11;  // the lord's level from which these two are shown
constexpr int kIronLevel = 15;
// The larger size is for kinds that come only from events, the smaller one for a kind that still
// needs research.
constexpr float kNoticeFont = 24;
constexpr float kProminentNoticeFont = 30;

}  // namespace

// Leaves the lower part alone, so the caller has to choose that itself. The upkeep is configured
// in hundredths: a keepFood of 250 reads as 2.5/h.
void KindPanel::showKind(const TroopJob& job, const SoldierRow& kind) {
    _root.setPicture("icon", getArmyIcon(kind.soldierid));
    _root.setText("name", langString(kind.soldierName));
    _root.setText("tips", langString(kind.tips));
    _root.setText("held", getFormatMoney(heldCount(myForces(), job.type, kind.soldierid)));

    const StarBonuses bonus = starBonuses(kind, dd.myeffect);
    showStars("attack", kind.atkstar, bonus.attack);
    showStars("life", kind.hpstar, bonus.life);
    showStars("speed", kind.spdstar, bonus.speed);
    _root.setText("load", labelValue(langString("负载"), getFormatMoney(kind.count), Colon::Spaced));
    _root.setText("upkeep",
                  labelValue(langString("消耗总计"), langString("{0}/h", kind.keepFood / 100.0), Colon::Spaced));
}

// The bonus carries its sign even when it is nothing: 15 reads as +15% and 0 as +0%.
void KindPanel::showStars(std::string_view line, int stars, Long bonus) {
    auto& row = _root.child<Widget>(line);
    row.setText("stars", starLine(stars, kMostStars));
    row.setText("bonus", fmt::format("{:+}%", bonus));
}

// Goes through all three parts, so showing one also hides the other two. A name that is not in
// this list would hide them all.
void KindPanel::showPart(std::string_view name) {
    for (const std::string_view part : {"order", "lock", "queue"}) _root.show(part, part == name);
}

// The dismiss button works as a switch and names the mode it leads to, so while dismissing it
// carries the word for starting. The two start buttons and the dismissal's own confirm button are
// never visible together.
void KindPanel::showOrderPart(const TroopJob& job, bool dismissing, bool canDismiss) {
    showPart("order");
    auto& order = _root.child<Widget>("order");
    order.show("stone", dd.myinfo["level"] >= kStoneLevel);
    order.show("iron", dd.myinfo["level"] >= kIronLevel);
    order.setText("dismiss", langString(dismissing ? job.start : job.dismiss));
    order.child<Widget>("dismiss").setActive(canDismiss);
    order.setText("sure", langString(job.start));
    order.setText("suredismiss", langString("确认{0}", langString(job.dismiss)));
    order.show("sure", !dismissing);
    order.show("goldsure", !dismissing);
    order.show("suredismiss", dismissing);
}

void KindPanel::showLockPart(const std::string& text, bool prominent, bool leadsToResearch) {
    showPart("lock");
    _root.child<Label>("lock/text").setFontSize(prominent ? kProminentNoticeFont : kNoticeFont);
    _root.setText("lock/text", text);
    _root.show("lock/research", leadsToResearch);
}

// With collects set, the speed-up button serves to take the finished job in.
void KindPanel::showQueuePart(const std::string& text, const std::string& button, bool collects) {
    showPart("queue");
    _root.setText("queue/text", text);
    _root.setText("queue/speedup", button);
    // Gold like every other speed-up of the buildings' screens; green, like a start, once it takes the job in.
    _root.child<Widget>("queue/speedup").setSkin(collects ? "green" : "gold");
    // A finished job can only be taken in: its cancel would send nothing, so it offers nothing either.
    _root.child<Widget>("queue/stop").setGrey(collects);
    _root.child<Widget>("queue/stop").setActive(!collects);
}

AmountSlider& KindPanel::amount() const {
    return _root.child<AmountSlider>("order/amount");
}

void KindPanel::showRange(Count least, Count most) {
    amount().setRange(least, most);
    _root.setText("order/min", std::to_string(least));
    _root.setText("order/max", std::to_string(most));
}

// Each resource has its own column under the order part, named by columnOf.
void KindPanel::showCost(Resource resource, const std::string& text, bool lacking) {
    auto& label = _root.child("order").child(columnOf(resource)).child<Widget>("label");
    label.setText(text);
    label.setColor(lacking ? palette::kBad : palette::kText);
}

// Having exactly enough is not lacking: with 500 needed, 500 held stays in the normal colour and
// 499 turns to the bad one. The loop does not stop at the first shortage, because every column
// needs its text, while a single shortage is enough to turn the slider red.
void KindPanel::showPrice(const Resources& need, Seconds time, Count gold) {
    bool lacksAny = false;
    for (const Resource resource : kCityResources) {
        const Count held = getResource(resource);
        showCost(resource, showKM(need[resource]) + "/" + showKM(held), held < need[resource]);
        lacksAny |= held < need[resource];
    }
    amount().child<Slider>("slider").setFill(lacksAny ? "fillRed" : "fillBlue");
    _root.setText("order/sure/time", getLeftTime(time));
    _root.setText("order/goldsure/count", getFormatMoney(gold));
}

// Used while dismissing, which costs nothing. Colours and slider fill are set back here, or the
// red of an earlier price would remain. The time and the gold need no reset, as they sit on
// buttons that showOrderPart hides in that mode.
void KindPanel::showNoPrice() {
    for (const Resource resource : kCityResources) {
        showCost(resource, partOf(0, getResource(resource)), false);
    }
    amount().child<Slider>("slider").setFill("fillBlue");
}

Countdown& KindPanel::jobTime() const {
    return _root.child<Countdown>("queue/bar/label");
}

void KindPanel::showProgress(double percent) {
    _root.child<ProgressBar>("queue/bar").setPercent(percent);
}

}  // namespace qelt
