/*
 * Carries out what the player taps on a queue: speed up, finish, ask for help, collect, cancel or
 * go there. These functions send requests and do not touch the job rows themselves, so a row can
 * still be in the list just after its request has gone out. Callers pass a queue type, and the row
 * is looked up at the moment of the action. A tap outside the city first moves there and then runs
 * goAction.
 */
#include "game/hud/queues/queue_actions.h"

#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "game/city/open_plot.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/queue_dialogs.h"
#include "game/hud/queues/builder_advice.h"
#include "game/hud/queues/jobs.h"
#include "game/hud/queues/queue_panel.h"
#include "message/build/research.h"
#include "message/city/queues.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {
namespace {
constexpr int kDeferredVisit = 101;

void send(QueueActionCode action, QueueType type) {
    qz.net->rpc(queueActionRequest(action, 0, type), Mask::Clear);
}

void playCollectSound(QueueType type) {
    playSound(type == queue::Training ? sound::Enlist : sound::Muster);
}

std::optional<building::Id> homeOf(QueueType type) {
    switch (type) {
        case queue::Research: return building::Research;
        case queue::Training: return building::Barracks;
        case queue::Wall: return building::Wall;
        case queue::GemTrade: return building::TradingPost;
        case queue::Forge: return building::Blacksmith;
        case queue::Heal: return building::Hospital;
        case queue::Siege: return building::SiegeWorkshop;
        // The construction queues, VIP and the Pve queue have no building of their own.
        default: return std::nullopt;
    }
}

// 0 when the player has no such building.
int homePlotOf(QueueType type) {
    const auto home = homeOf(type);
    // Without a home, or without that building in the city, the result is 0, which callers read as
    // no plot.
    return home ? dd.mybuilds.findRow("bid", *home).as<int>("pos") : 0;
}

void goAction(QueueType type) {
    // Constructions leave first because they have no home building: without this they would end at
    // the tip below.
    if (isConstruction(type)) return adviseBuilder(type);
    if (isReadyToCollect(jobOf(type))) {
        send(QueueActionCode::Collect, type);
        playCollectSound(type);
        return;
    }
    // The order is collect, then visit, then explain. A forge queue without a blacksmith gets past
    // this line with plot 0, and the tip names the blacksmith.
    if (const int pos = homePlotOf(type)) return onShowBuildsList(pos);
    if (type == queue::Pve) return yunClose(SceneKind::Pve);
    // A queue without a home falls back on the headquarters, so there is a building to name.
    const BuildingRow& missing = dd.cfgBuilding[homeOf(type).value_or(building::Headquarters)];
    tip("你需要建造一个 {0}", {langString(missing.name)});
}

}  // namespace

void onGoldSpeed(QueueType type) {
    // The warning makes way for the speed-up dialog. The request is sent from the callback, so
    // nothing goes out unless the player confirms and can pay.
    cityUI().dismissDialogs(CloseOrder::SameWarning);
    onShowBuyTime(dialogs().node(), type, [type] { send(QueueActionCode::Gold, type); });
}

void onFree(QueueType type) {
    send(QueueActionCode::Free, type);
    for (const auto job : dd.mylists) {
        // The panel stays open while another job can be finished free. The job just finished is
        // left out, because its row may still be listed and would keep the panel open.
        if (job["type"] != type && isFreeToFinish(job)) return;
    }
    hudElement<QueuePanel>().collapse();
}

void onUnionHelp(QueueType type) {
    qz.net->rpc(unionHelpRequest(type), Mask::Clear);
}

void onFinish(QueueType type) {
    const auto job = jobOf(type);
    if (!isReadyToCollect(job)) return;
    qz.net->postMessage(queueActionRequest(QueueActionCode::Collect, 0, type));
    playCollectSound(type);
    const int pos = homePlotOf(type);
    // The effect needs the city on screen and a building to play at, and wall defences have none.
    // The request has already been sent, so leaving here skips nothing but the show.
    if (type == queue::Wall || !dd.cityLayer || pos == 0) return;
    dd.cityLayer->playArmysEffect(pos, job.as<int>("param2"), dd.cfgSoldier[job["param1"]].type);
}

void onStop(QueueType type) {
    const auto job = jobOf(type);
    if (!job || isReadyToCollect(job)) return;
    // Other jobs are cancelled at once; a construction asks first, because cancelling it returns
    // no resources.
    if (!isConstruction(type)) return send(QueueActionCode::Cancel, type);
    dialogs().onShowSure(dialogs().node(), {.title = langString("建造取消确认"),
                                            .text = langString("您确认要取消本次操作吗？\n取消建造不会返还任何资源"),
                                            .onConfirm =
                                                [type] {
                                                    // The job may end while the box is open, so it is
                                                    // looked up again before the request is sent.
                                                    if (jobOf(type)) send(QueueActionCode::Cancel, type);
                                                },
                                            .look = SureLook::Warning});
}

void onGoAction(QueueType type) {
    if (isCurrentScene(SceneKind::City)) return goAction(type);
    // Registered before the scene change starts, so that the visit is waiting when the city opens.
    regCallBack(SceneKind::City, kDeferredVisit, [type] { goAction(type); });
    yunClose(SceneKind::City);
}

}  // namespace qelt
