/*
 * Finds the forge job and sends its speed-up and cancel requests, each from the callback of a
 * dialog; both name the queue by type, so neither looks the job up first.
 */
#include "game/view/buildings/equip/forge_queue.h"

#include "framework/net_layer.h"
#include "framework/upward/dialogs.h"
#include "game/hud/queue_dialogs.h"
#include "message/city/queues.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {

ConstTableRow forgeJob() {
    return dd.mylists.findRow("type", queue::Forge);
}

// Walks the whole table and takes the first row of the type, so pieces that share a type share
// that row's name.
std::string forgedName(Long type) {
    for (const EquipRow& equipment : dd.cfgEquip) {
        if (equipment.type == type) return langString(equipment.name);
    }
    return {};
}

void speedUpForging() {
    onShowBuyTime(dialogs().node(), queue::Forge,
                  [] { qz.net->rpc(queueActionRequest(QueueActionCode::Gold, 0, queue::Forge), Mask::Clear); });
}

void cancelForging() {
    dialogs().onShowSure(
        dialogs().node(),
        {.title = langString("铸造取消提示"),
         .text = langString("取消锻造并不会返还之前资源。\n你确定要取消吗？"),
         .onConfirm = [] { qz.net->rpc(queueActionRequest(QueueActionCode::Cancel, 0, queue::Forge), Mask::Clear); },
         .look = SureLook::Warning});
}

}  // namespace qelt
