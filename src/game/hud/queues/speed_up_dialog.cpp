/*
 * Shows what finishing one job costs at this moment and carries out the way the player picks.
 * `onShowBuyTime` sets up the job, the items and the countdown; from then on a per-frame check
 * calls `refresh` whenever the server's second changes. Items and the free finish are sent to the
 * server from here, while paying gold is left to the caller's `_callback`. The dialog closes
 * itself once the job has gone or is ready to collect.
 */
#include "game/hud/queues/speed_up_dialog.h"

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/hud/queues/jobs.h"
#include "game/kit/countdown.h"
#include "game/kit/item_strip.h"
#include "message/city/queues.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/construction.h"
#include "state/rules/progress.h"

namespace qelt {
namespace {

// Keeps the configured order and takes the items that speed up this queue and are either owned or
// on sale in the shop. An item that a lesson asks for moves to the front.
std::vector<int> itemsFor(QueueType type) {
    std::vector<int> items;
    for (const int id : dd.cfgPropOrder) {
        const PropRow& prop = dd.cfgProp[id];
        if (speedsUp(prop.showtype, type) && (getToolsCount(id) > 0 || prop.shop == 1)) items.push_back(id);
    }
    if (const auto first = Lessons::itemFirst(Lessons::Picker::SpeedUps)) putFirst(items, *first);
    return items;
}

// A level step is written with a dash, as the level-up screen writes it; the busy warning's arrow is its own.
std::string describe(ConstTableRow job) {
    const Long type = job["type"];
    // Types that can finish free are the ones whose job carries a level step, from `param3` to
    // `param4`.
    if (canFinishFree(type))
        return langString("{0} LV.{1} — LV.{2}", {playerText(subjectOf(job)), job["param3"], job["param4"]});
    if (type == queue::Forge) return langString("{0}制作中", playerText(subjectOf(job)));
    if (type == queue::Heal || waitsToBeCollected(type)) return nameCount(titleOf(job), job["param2"]);
    return titleOf(job);
}

}  // namespace

ItemStrip& SpeedUpDialog::strip() const {
    return view().child<ItemStrip>("tools");
}

void SpeedUpDialog::onCreate() {
    SheetDialog::onCreate();
    onTap("view/gold/speedup", [this] { pay(); });
    onTap("view/gold/free", [this] { finishFree(); });
    strip().onResize([this](float growth) { settle(growth); });
    // Bound once, yet right for later openings, because `_type` is read at the time of use. Buying
    // and using differ in the action code and the sound.
    strip().onUse([this](int item, ItemSource source) {
        const bool buys = source == ItemSource::Buy;
        if (buys) playSound(sound::Spend);
        qz.net->rpc(queueActionRequest(buys ? QueueActionCode::BuyItem : QueueActionCode::UseItem, item, _type),
                    Mask::Clear);
    });
}

void SpeedUpDialog::onShowBuyTime(QueueType type, std::function<void()> onPaid) {
    _type = type;
    _callback = std::move(onPaid);
    // Fixed for this opening; `showTimeLeft` compares the time left with it.
    _freeTime = getRealFreeTick();
    view().setText("gold/chu_info", describe(jobOf(type)));
    showPrice();
    // Begins with the gold button. The free one can appear at the first refresh, when the server's
    // second changes.
    offerFreeFinish(false);

    const std::vector<int> items = itemsFor(type);
    strip().setItems(items);
    strip().setVisible(!items.empty());
    rise();
    // Its opening begins as it rises.
    countBarWhileOpen(
        *this, view().child<ProgressBar>("gold/progress"), "time",
        [this]() -> std::optional<Period> {
            const auto job = jobOf(_type);
            if (!job || isReadyToCollect(job)) return std::nullopt;  // the dialog goes on this stroke
            return Period{job["start"], job["end"]};
        },
        true, [](const Period& job, Seconds now) { return percentElapsed(job.start, job.end, now); });
    // The price follows the very second in which the server will charge it, not a beat of the dialog's own.
    _shownAt = getServerTime();
    // Runs each frame but does its work once per server second, as `refresh` moves `_shownAt` on.
    scheduleUpdate([this](float) {
        if (getServerTime() != _shownAt) refresh();
    });
    // Stops the per-frame check when the dialog closes. The handle is tested because the node may
    // be gone by then.
    whileOpen(Subscription([self = Handle<Node>(*this)] {
        if (self) self->unscheduleUpdate();
    }));
    whileOpen(qz.net->registerEvent(Qmb_Queue_QueueAction, [this] { onQueueAction(); }));
}

void SpeedUpDialog::refresh() {
    _shownAt = getServerTime();
    // After a dismissal the countdown is left alone.
    if (showTimeLeft()) view().child<Countdown>("gold/progress/time").refresh();
}

// What the job's countdown changes besides its bar: the price, the free finish, and at the end the dialog goes.
// False once it has gone.
bool SpeedUpDialog::showTimeLeft() {
    const auto job = jobOf(_type);
    if (!job || isReadyToCollect(job)) {
        dismiss();
        tutorial().GuideCheck();
        return false;
    }
    showPrice();
    // With `_freeTime` at 300, a job with 300 seconds left is offered free and one with 301 is
    // not, provided its type allows it.
    offerFreeFinish(canFinishFree(_type) && timeLeft(job) <= _freeTime);
    return true;
}

void SpeedUpDialog::showPrice() {
    // The price is kept as well as shown, so that `pay` checks the player's gold against the very
    // number on the screen.
    _price = finishPrice(_type, timeLeft(jobOf(_type)), getRealFreeTick());
    view().setText("gold/price", fmt::format("{} {} ", langString("可以使用"), getFormatMoney(_price)));
}

void SpeedUpDialog::offerFreeFinish(bool free) {
    view().show("gold/free", free);
    view().show("gold/speedup", !free);
}

void SpeedUpDialog::onQueueAction() {
    // With no item chosen in the strip there is no count to bring up to date. Otherwise the item
    // and the price are refreshed at once, without waiting for the next second.
    if (strip().chosen() == 0) return;
    strip().refresh(strip().chosen());
    refresh();
    tutorial().GuideCheck();
}

void SpeedUpDialog::pay() {
    // Too little gold leaves this dialog open behind the offer; gold equal to the price is enough.
    if (dd.gold() < _price) return offerTopUp();
    // The local copy keeps the function alive while it runs, even if it opens the dialog anew and
    // so replaces `_callback`. An empty one is skipped and the dialog still closes.
    if (const auto callback = _callback) {
        playSound(sound::Spend);
        callback();
    }
    dismiss();
    tutorial().GuideCheck();
}

void SpeedUpDialog::finishFree() {
    qz.net->rpc(queueActionRequest(QueueActionCode::Free, 0, _type), Mask::Clear);
    dismiss();
}

}  // namespace qelt
