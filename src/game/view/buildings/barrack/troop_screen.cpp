/*
 * Runs the flow that the troop screens share: setPlot fixes the building, onInit draws the cards
 * and begins to follow the job, selectArmy opens the panel on a kind, and news from the server
 * redraws everything through updateView. The building id picks the TroopJob, whose type in turn
 * selects the queue row, the caps and the requests. In the queue row param1 is the kind, param2
 * the count, and param3 is 1 once the job has finished. _sid, _type and _show decide what the
 * panel offers, so they must be set before onMakeArmys runs.
 */
#include "game/view/buildings/barrack/troop_screen.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/amount_slider.h"
#include "game/kit/countdown.h"
#include "message/build/troops.h"
#include "message/city/queues.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

constexpr float kScrollSeconds = 0.2F;
constexpr float kSlideSeconds = 0.5F;  // the kind's panel, eased

}  // namespace

void TroopScreen::onCreate() {
    _detail.attach(
        child<Widget>("detail"),
        {.seconds = kSlideSeconds, .onBack = [this] { closePop(); }, .close = &child<Widget>("detail/close")});
    bindButtons();
    // The least bit of sliding asks for one soldier more, and the knob shows the count's share rounded up.
    panel().amount().setSlide(AmountSlider::Slide::Up);
    panel().amount().onChange([this](AmountSlider&, Count) { showPrice(); });
    // The card's tag is taken as the kind, so it has to be the soldier id.
    for (const char* model : {"tile", "wide"}) {
        if (auto* card = findChild<Widget>(model)) card->onTap([this](Widget& sender) { selectArmy(sender.tag()); });
    }
}

// Must run before onInit, which relies on _bid through job(). The chosen kind survives reopening
// the same building but not a change of plot or of the building on it; that comparison needs the
// old _pos and _bid, so it comes before they are overwritten.
void TroopScreen::setPlot(int pos) {
    const auto built = dd.mybuilds.findRow("pos", pos);
    if (pos != _pos || (built && built["bid"] != _bid)) _sid = 0;
    _type = Mode::Job;
    _pos = pos;
    if (!built) return;
    _bid = built.as<int>("bid");
    _lv = built.as<int>("level");
}

void TroopScreen::listenToJobs() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_Queue_ArmysAction, [this](const TroopActionResult& r) { onArmyAction(r); }));
    whileOpen(net.registerEvent(Qmb_Queue_QueueAction, [this] {
        updateView();
        tellTutorial(Moment::Answered);
    }));
    whileOpen(net.registerEvent(Qmb_prop_use, [this](const PropResult& result) {
        if (result.code.ok()) updateView();
    }));
}

void TroopScreen::onInit() {
    hidePanel();
    countJobTimes();
    fillCards();
    _cards.showCounts(job().type);
    child<ScrollView>("kinds").scrollToTop(kScrollSeconds);
    setMaxMin();
    showQueDetail();
    eachSecond([this] {
        if (_followsJob) showAction();
    });
}

// None while there is no job to follow; nothing left once it has finished.
std::optional<Seconds> TroopScreen::jobEnd() const {
    // The finished case is tested before _followsJob, since showAction clears that flag on
    // finishing and the countdown should then stand at zero, not vanish. A row without a positive
    // duration counts as no job.
    const auto row = queueRow();
    if (!row || row["end"] - row["start"] <= 0) return std::nullopt;
    if (row["param3"] == 1) return getServerTime();
    if (!_followsJob) return std::nullopt;
    return row["end"];
}

void TroopScreen::countJobTimes() {
    panel().jobTime().countWhileOpen(*this, [this] { return jobEnd(); });
    _cards.countJobs(*this, [this](Id kind) -> std::optional<Seconds> {
        if (queueRow()["param1"] != kind) return std::nullopt;
        return jobEnd();
    });
}

void TroopScreen::onEnd() {
    hidePanel();
    _cards.clear();
    pop.onClosePopDialog(helpScreen());
}

bool TroopScreen::onReturn() {
    if (!_detail.isShown()) return false;
    closePop();
    return true;
}

// The pointers lead into dd.cfgSoldier, so they hold only as long as that table is unchanged. Type
// 1 step 2 comes before type 2 step 1; equal pairs keep the order of the table.
std::vector<const SoldierRow*> TroopScreen::kindsMadeBy(QueueType maker) const {
    std::vector<const SoldierRow*> kinds;
    for (const SoldierRow& kind : dd.cfgSoldier) {
        if (makerOf(kind) == maker) kinds.push_back(&kind);
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const SoldierRow* a, const SoldierRow* b) {
        return std::pair(a->type, a->step) < std::pair(b->type, b->step);
    });
    return kinds;
}

void TroopScreen::selectArmy(Id kind) {
    _sid = kind;
    _type = Mode::Job;
    // The hospital skips the canBuild test, because soldiers won in events can be healed though
    // they cannot be trained.
    if (!dd.cfgSoldier[kind].canBuild && job().type != queue::Heal) {
        _show = Availability::EventsOnly;
    } else {
        _show = _cards.isLocked(kind) ? Availability::NeedsResearch : Availability::Open;
    }
    panel().amount().setValue(0);
    onMakeArmys();
}

void TroopScreen::onMakeArmys() {
    const SoldierRow& kind = dd.cfgSoldier[_sid];
    _cards.select(_sid);
    panel().showKind(job(), kind);

    // A count that no longer fits starts over, rather than stand at the most that can be ordered.
    const Count before = count();
    // With 500 chosen and the most now 300, the range brings the count down to 300; that differs
    // from before, so it restarts at 1. If nothing can be ordered the count stays at 0.
    setMaxMin();
    setNum(count() == before ? before : 1);

    showLowerPart(kind);
    // A panel that stands in its place stays there; one still rising starts again from the bottom.
    if (_detail.isShown() && _detail.panel().position() == Vec2{}) return;
    _detail.show();
    tellTutorial(Moment::PanelSlidesIn);
}

void TroopScreen::showLowerPart(const SoldierRow& kind) {
    // A job for this very kind goes before its availability. Another kind's job does not block the
    // order part here; onSure deals with that.
    if (const auto row = queueRow(); row && row["param1"] == _sid) {
        if (row["param3"] == 1) return showQueuePart(job().finished, job().collect);
        return showQueuePart(job().running, job().speedUp);
    }
    switch (_show) {
        case Availability::Open:
            return panel().showOrderPart(job(), _type == Mode::Dismiss, heldCount(myForces(), job().type, _sid) > 0);
        case Availability::EventsOnly:
            return panel().showLockPart(langString("只能从活动中获得"), true, kind.conditions != 0);
        case Availability::NeedsResearch: {
            const TecRow& tec = dd.cfgTec[dd.cfgTecLv[kind.conditions].tec_id];
            return panel().showLockPart(langString("需要科技 {0}", langString(tec.tec_name)), false, true);
        }
    }
}

// The lower end is 1 unless nothing is possible, when the range is 0 to 0 and checkCount refuses
// the order. Dismissing is bounded by the soldiers in the city, and leaves the limit line as it
// was.
void TroopScreen::setMaxMin() {
    const bool dismissing = _type == Mode::Dismiss;
    const Count most = (dismissing ? countInCity : largestOrder)(myForces(), job().type, _sid);
    panel().showRange(most == 0 ? 0 : 1, most);
    if (!dismissing) setText("info/limit", limitText());
}

// Training and healing are capped per order, the other two by the total owned, which is why only
// those show what the player already has.
std::string TroopScreen::limitText() const {
    const QueueType type = job().type;
    switch (type) {
        case queue::Training:
            return labelValue(langString("单次征兵上限"), getFormatMoney(batchCap(type, dd.myeffect)), Colon::Narrow);
        case queue::Heal: return labelValue(langString("单次治疗上限"), getFormatMoney(batchCap(type, dd.myeffect)));
        default:
            return langString("已有：{0} 建造上限：{1}", getFormatMoney(totalOwned(myForces(), type)),
                              getFormatMoney(totalCap(type, dd.myeffect)));
    }
}

Count TroopScreen::count() const {
    return panel().amount().value();
}

Resources TroopScreen::cost() const {
    return orderCost(job().type, dd.cfgSoldier[_sid], count(), dd.myeffect);
}

// Always works the price out again, even for an unchanged count, as the mode, the kind or the
// stores may have changed.
void TroopScreen::setNum(Count count) {
    panel().amount().setValue(count);
    showPrice();
}

void TroopScreen::showPrice() {
    if (_type == Mode::Dismiss) return panel().showNoPrice();
    const Seconds time = orderSeconds(job().type, dd.cfgSoldier[_sid], count(), dd.myeffect);
    // The gold price gets only the shortfall, not the full cost, along with the time.
    panel().showPrice(cost(), time, orderNowPrice(job().type, time, shortfall(cost(), storedIn(dd.mycity))));
}

// Takes the mark off the cards but keeps _sid, so the next updateView opens the panel again on the
// same kind.
void TroopScreen::hidePanel() {
    _detail.hide();
    _cards.select(0);
}

void TroopScreen::closePop() {
    // The mode goes back first, so that setMaxMin computes the range of an order and not of a
    // dismissal.
    _type = Mode::Job;
    setMaxMin();
    hidePanel();
    tellTutorial(Moment::PanelClosed);
}

ConstTableRow TroopScreen::queueRow() const {
    return dd.mylists.findRow("type", job().type);
}

void TroopScreen::showQueuePart(const char* text, const char* button) {
    const auto row = queueRow();
    const std::string name = langString(dd.cfgSoldier[row["param1"]].soldierName);
    // Whether the button collects is told by comparing its text with the job's collect text, so
    // within one job collect and speedUp must differ.
    panel().showQueuePart(langString(text, row["param2"], name), langString(button),
                          std::string_view(button) == job().collect);
}

// Starts following whenever a row exists, even a finished one; showAction then drops the flag
// again in the same call.
void TroopScreen::showQueDetail() {
    _followsJob = bool(queueRow());
    if (!_followsJob) return;
    showAction();
    panel().jobTime().refresh();
    _cards.showTime(queueRow()["param1"]);
}

// The queue push keeps the row current, so looking at it once a second is enough. The job's countdowns go on their
// own beside it.
void TroopScreen::showAction() {
    const auto row = queueRow();
    // The row has gone, so everything is redrawn. This does not loop: showQueDetail finds no row
    // either, clears _followsJob and returns before calling back here.
    if (!row) return updateView();
    const Seconds total = row["end"] - row["start"];
    if (total <= 0) return;

    const bool finished = row["param3"] == 1;
    // Clamped because the server time may lie outside the job's span. After 30 of 120 seconds the
    // bar gets 25 and the card the 75 still to go; a finished job gives both 100.
    const Seconds elapsed = finished ? total : std::clamp<Seconds>(getServerTime() - row["start"], 0, total);
    const double percent = double(elapsed * 100 / total);
    panel().showProgress(percent);
    _cards.showProgress(row["param1"], finished ? 100 : 100 - percent);
    if (!finished) return;

    _followsJob = false;
    // This wording stays when the job ends under the player's eyes. Within updateView, onMakeArmys
    // follows and replaces it with the plain finished text.
    if (row["param1"] == _sid) showQueuePart(job().justFinished, job().collect);
    tellTutorial(Moment::JobFinished);
}

void TroopScreen::updateView() {
    _cards.showCounts(job().type);
    // With none of the kind left there is nothing to dismiss, so the mode falls back before the
    // panel is drawn.
    if (heldCount(myForces(), job().type, _sid) <= 0) _type = Mode::Job;
    showQueDetail();
    _sid != 0 ? onMakeArmys() : setMaxMin();
}

// A refused order changes nothing on the screen. The figures walk out only for an order finished
// at once, and only while the city layer exists.
void TroopScreen::onArmyAction(const TroopActionResult& result) {
    if (refuse(result.code)) return;
    updateView();
    playSound(job().doneSound);
    if (result.action == TroopAction::Now && job().figures > 0 && dd.cityLayer) {
        dd.cityLayer->playArmysEffect(_pos, job().figures, dd.cfgSoldier[result.soldier].type);
    }
    tellTutorial(Moment::Answered);
}

}  // namespace qelt
