// What the buttons of a troop screen do. The dialogs that they open may outlive it, so those get copies.
#include "engine/ui/edit_box.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/hud/queue_dialogs.h"
#include "game/kit/amount_slider.h"
#include "game/view/buildings/barrack/troop_screen.h"
#include "message/city/queues.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {

// Limits typing to 99999; the slider's range is set separately by setMaxMin.
constexpr int kCountDigits = 5;

bool isFinished(QueueType type) {
    return dd.mylists.findRow("type", type)["param3"] == 1;
}

}  // namespace

// Called once from onCreate. The paths start at the screen, hence the detail prefix that
// KindPanel's own paths lack.
void TroopScreen::bindButtons() {
    panel().amount().child<EditBox>("edit").setMaxLength(kCountDigits);
    onTap("info/help", [this] { showHelp(); });
    onTap("detail/order/sure", [this] { onSure(); });
    onTap("detail/order/goldsure", [this] { onGoldSure(); });
    onTap("detail/order/dismiss", [this] { onDismis(); });
    onTap("detail/order/suredismiss", [this] { onSureDismis(); });
    onTap("detail/lock/research", [this] { onGoTec(); });
    onTap("detail/queue/speedup", [this] { onSpeedup(); });
    onTap("detail/queue/stop", [this] { onStop(); });
}

// A count of 0 is what setMaxMin leaves when nothing can be ordered or dismissed.
bool TroopScreen::checkCount() const {
    if (count() <= 0) tip("数量不能为0");
    return count() > 0;
}

// A job already in this queue is handled first, before count or cost matter. With enough in the
// stores the order goes out directly; otherwise a dialog offers the missing resources, and its
// confirmation sends BuyAndStart.
void TroopScreen::onSure() {
    if (haveSameQue(job().type)) return onShowSameQue(job().type);
    if (!checkCount()) return;
    if (shortfall(cost(), storedIn(dd.mycity)) == Resources{})
        return sendOrder(job(), TroopAction::Start, _sid, count());
    // The kind and count are copied as they stand now, so later changes on the screen do not alter
    // what is confirmed. The job can be a reference because troopJobOf returns a constant table.
    dialogs().onShowBuyRes(*this, job().type, int(_sid), count(), [&job = job(), kind = _sid, count = count()] {
        sendOrder(job, TroopAction::BuyAndStart, kind, count);
    });
}

// Skips onSure's look at the queue and the stores: the order does not wait in the queue, and its
// price is already worked out from the shortfall.
void TroopScreen::onGoldSure() {
    if (checkCount()) sendOrder(job(), TroopAction::Now, _sid, count());
}

// Only flips the mode; onMakeArmys then sets the other range and buttons. With 50 chosen and 20 in
// the city, switching to dismissal restarts the count at 1.
void TroopScreen::onDismis() {
    _type = _type == Mode::Job ? Mode::Dismiss : Mode::Job;
    onMakeArmys();
}

void TroopScreen::onSureDismis() {
    if (checkCount()) sendOrder(job(), TroopAction::Dismiss, _sid, count());
}

void TroopScreen::onGoTec() {
    const int condition = dd.cfgSoldier[_sid].conditions;
    const auto institute = dd.mybuilds.findRow("bid", building::Research);
    // Nothing happens without a required technology or a research building, and the panel then
    // stays open.
    if (condition == 0 || !institute) return;
    closePop();
    onShowBuildsList(institute.as<int>("pos"), false, dd.cfgTecLv[condition].tec_id);
}

void TroopScreen::onSpeedup() {
    // A finished job is collected by its plot, without a dialog.
    if (job().type != queue::Heal && isFinished(job().type)) {
        qz.net->postMessage(queueActionRequest(QueueActionCode::Collect, _pos, job().type));
        playSound(job().collectSound);
        return tellTutorial(Moment::Collected);
    }
    // The dialog may be confirmed after this screen has closed, so the callback uses the job table
    // and the global state but never this object.
    onShowBuyTime(*this, job().type, [&job = job()] {
        if (!dd.currentLayer || !dd.currentLayer->_pop) return;
        qz.net->rpc(queueActionRequest(QueueActionCode::Gold, 0, job.type), Mask::Clear);
        if (job.goldFinishSound != 0) playSound(job.goldFinishSound);
    });
}

void TroopScreen::onStop() {
    const QueueType type = job().type;
    if (type == queue::Siege && isFinished(type)) return;
    const auto cancel = [type] {
        // Asked again on confirmation, because the job may have finished while the dialog was
        // open.
        if (!isFinished(type)) qz.net->rpc(queueActionRequest(QueueActionCode::Cancel, 0, type), Mask::Clear);
    };
    dialogs().onShowSure(*this, {.title = langString("训练取消确认"),
                                 .text = langString("您确认要取消本次操作吗？\n取消训练不会返还任何资源"),
                                 .onConfirm = cancel,
                                 .look = SureLook::Warning});
}

void TroopScreen::showHelp() const {
    switch (_bid) {
        case building::Barracks: pop.onShowPopDialog(screen::barrackHelp); break;
        case building::Hospital: pop.onShowPopDialog(screen::hospitalHelp); break;
        default: pop.onShowPopDialog(screen::buildHelp, {.bid = _bid, .level = _lv});
    }
}

// Has to match showHelp building by building, since onEnd closes the help dialog by this name.
ScreenName TroopScreen::helpScreen() const {
    switch (_bid) {
        case building::Barracks: return screen::barrackHelp;
        case building::Hospital: return screen::hospitalHelp;
        default: return screen::buildHelp;
    }
}

}  // namespace qelt
