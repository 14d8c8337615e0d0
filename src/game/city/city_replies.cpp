/*
 * Brings the city map, the HUD and the sounds in line with what the server says about queues,
 * buildings and land. registrUIEvent ties one handler to each message, and the small functions at
 * the end mostly send requests. The push of a finished job and the reply to a queue action both
 * end a construction through showConstructionEnd and then followConstructionEnd, so the two look
 * alike. A refused queue, building or land action changes nothing on the map.
 */
#include "game/city/city_replies.h"

#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/screens/store.h"
#include "framework/sounds.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "game/city/building_sprite.h"
#include "game/city/city_buildings.h"
#include "game/city/city_layer.h"
#include "game/city/collection.h"
#include "game/guide/guide_control.h"
#include "game/guide/lessons.h"
#include "game/hud/queues/build_notice.h"
#include "game/hud/queues/queue_panel.h"
#include "game/view/union/alliance_left.h"
#include "message/build_message.h"
#include "message/city/affairs.h"
#include "message/city_message.h"
#include "message/personal/offers.h"
#include "message/union/membership.h"
#include "message/union/perks.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr Long kNotEnoughVipTime = 111;
constexpr Long kQuietRefusal = 1;

bool isConstruction(const QueueJob& job) {
    return job.type == queue::Build || job.type == queue::SecondBuild;
}

// One construction still in the lists, of either kind, keeps the panel open.
void collapseIdleQueuePanel() {
    if (dd.mylists.findRow("type", queue::Build) || dd.mylists.findRow("type", queue::SecondBuild)) return;
    hudElement<QueuePanel>().collapse();
}

void celebrateHeadquarters(Long level) {
    pop.onShowPopDialog(screen::cityUp);
    platform_taskFinish("level", int(level));
    // These levels bring offers.
    if (level == 9 || level == 11 || level == 13 || level == 15) qz.net->postMessage(chargeListsRequest());
}

// In a construction job param1 is the plot, param2 the kind of work, and param3 and param4 the
// levels before and after. A headquarters going from 8 to 9 has risen, so it gets the celebration,
// the request for offers and, if the job raises a building, the effect on its plot.
void showConstructionEnd(const QueueJob& job) {
    CityBuildings& buildings = city().buildings();
    const int pos = int(job.param1);
    if (Construction(job.param2) == Construction::Demolition) {
        buildings.updateRemove(pos);
    } else {
        playSound("b002");
    }
    const bool rose = job.param4 > job.param3;
    if (rose && job.bid == building::Headquarters) celebrateHeadquarters(job.param4);
    // The refresh comes after a demolished building has been removed and before the level-up
    // effect starts on the plot.
    buildings.updateBuilding();
    if (rose && job.raisesBuilding()) buildings.showBuildingUpLevel(pos);
}

void announceBatch(const QueueJob& job) {
    // In a batch param3 is not a level as in a construction: any value but 1 keeps it silent.
    if (job.param3 != 1) return;
    if (job.type == queue::Training || job.type == queue::Siege) playSound("t002");
    if (job.type == queue::Wall) playSound("b002");
}

// With a building menu open, the tutorial is checked only if the job raises a building and the
// menu is not showing an upgrade. With no menu, it is checked only if a step is on show. The step
// is asked for again at the end, because the check may have changed it.
void followConstructionEnd(const QueueJob& job) {
    BuildingMenu* menu = buildingMenu();
    if (menu ? menu->isUpgradeShowing() || !job.raisesBuilding() : !guide().isStepShowing()) return;
    guide().checkDelay();
    guide().GuideCheck();
    if (guide().isStepShowing()) collapseIdleQueuePanel();
}

void onQueue(const QueuePush& push) {
    if (push.reason == QueueReason::Set) return announceBatch(push);
    // Pushes with a reason other than Set or Finished are ignored.
    if (push.reason != QueueReason::Finished) return;
    if (push.type == queue::Research) playSound("r002");
    if (!isConstruction(push)) return;
    showConstructionEnd(push);
    if (push.raisesBuilding() && push.bid > 0) hudElement<BuildNotice>().onShowQueQueTips(push.bid, push.param4);
    followConstructionEnd(push);
}

// The label swells, settles, rises by 40 while it fades for a second and then removes itself, so
// no one has to keep hold of it.
void floatPowerGain(Count power) {
    auto& label = hudLayers().layer(HudLayers::Layer::Effect).add<Label>("+" + getFormatMoney(power), 32.0F);
    label.setColor({0, 0, 255});
    label.setOutline(2, palette::kText);
    label.setPosition(190, float(qz.height) - 80);
    label.run(act::sequence(act::scaleTo(0.05F, 1.25F), act::scaleTo(0.125F, 1),
                            act::parallel(act::moveBy(1, {0, 40}), act::fadeOut(1)), act::removeSelf()));
}

// The batch is shared out among all the buildings of its kind.
void marchOut(const QueueJob& batch) {
    if (batch.type != queue::Training && batch.type != queue::Siege) return;
    std::vector<int> plots;
    for (const auto built : dd.mybuilds) {
        if (batchQueueOf(built.as<int>("bid")) == batch.type) plots.push_back(built.as<int>("pos"));
    }
    for (const int pos : plots) {
        // Rounded up, so that no building is left without a share: 100 soldiers from 3 plots make
        // (100 + 2) / 3 = 34 each. The shares may add up to more than the batch, but they only
        // feed the effect. With no plots the loop does not run, so nothing is divided by zero.
        const Count each = saturatingAdd(batch.param2, std::ssize(plots) - 1) / std::ssize(plots);
        city().playArmysEffect(pos, each, dd.cfgSoldier[batch.param1].type);
    }
}

void showCollected(const QueueActionResult& result) {
    if (result.power > 0) {
        if (auto* plot = city().findPlot(result.param)) plot->showGetArmys(result.param1, result.param2);
        floatPowerGain(result.power);
    }
    marchOut(result);
}

void onQueueAction(const QueueActionResult& result) {
    // The quiet code is caught first, so it ends here without reaching refuse.
    if (result.code == kQuietRefusal || refuse(result.code)) return;
    if (result.action == QueueActionCode::Collect) return showCollected(result);
    // A start of 0 means that the job is already over.
    const bool ended = result.start == 0;
    if (result.action == QueueActionCode::Cancel) {
        if (isConstruction(result)) city().buildings().updateBuilding();
    } else if (isConstruction(result)) {
        // A construction finished early ends the tutorial's wait for it as its end in time would.
        if (ended) {
            showConstructionEnd(result);
            followConstructionEnd(result);
        }
        collapseIdleQueuePanel();
    } else {
        if (result.type == queue::Research && ended) playSound("r002");
        announceBatch(result);
    }
    // A collected batch has returned above; its march makes this call when it arrives.
    city().updateCityArmys();
}

void onBuilding(const BuildingActionResult& result) {
    // Caught ahead of refuse, because this dialog also leads on to the VIP screen.
    if (result.code == kNotEnoughVipTime) {
        return dialogs().onShowSure(dialogs().node(), {.title = langString("VIP时间不足"),
                                                       .text = errorCode(result.code),
                                                       .onConfirm = [] { pop.onShowPopDialog(screen::vip, 0); },
                                                       .look = SureLook::Warning});
    }
    if (refuse(result.code)) return;
    using enum BuildingActionCode;
    // Work done at once sounds like a finished building, other work like a start, and an instant
    // demolition is silent.
    if (result.action == BuildNow || result.action == UpgradeNow) {
        playSound("b002");
    } else if (result.action != DemolishNow) {
        playSound(sound::WorkStarts);
    }
    city().buildings().updateBuilding();
    Lessons::buildingActionDone(result.pos);
}

void onUnLock(const UnlockLandResult& result) {
    if (refuse(result.code)) return;
    if (auto* plot = city().findPlot(result.pos)) plot->unLock();
}

}  // namespace

void registrUIEvent(CityLayer& layer) {
    NetLayer& net = *qz.net;
    layer.whileShowing(net.registerEvent(Qmb_notify_SNQueueInfo, onQueue));
    layer.whileShowing(net.registerEvent(Qmb_Queue_QueueAction, onQueueAction));
    layer.whileShowing(net.registerEvent(Qmb_union_AllyQuit, onAllyQuit));
    layer.whileShowing(net.registerEvent(Qmb_rpc_BuildingAction, onBuilding));
    layer.whileShowing(net.registerEvent(Qmb_UnlockCityLand, onUnLock));
    layer.whileShowing(net.registerEvent(Qmb_ResourceGain, onResourceGain));
}

void getUnionHelpData() {
    qz.net->rpc(allyHelpListsRequest(), Mask::Clear);
}

// The 0 fills the place where collectBatch passes a plot, so the type alone names the queue.
void finishForFree(QueueType type) {
    qz.net->rpc(queueActionRequest(QueueActionCode::Free, 0, type), Mask::Clear);
}

// The reply reaches onQueueAction as Collect, which shows the gain and sends the soldiers
// marching.
void collectBatch(QueueType type, int pos) {
    qz.net->postMessage(queueActionRequest(QueueActionCode::Collect, pos, type));
}

void showConstructionQueue() {
    hudElement<QueuePanel>().queShow(QueuePanel::kBuilders, true, false);
}

}  // namespace qelt
