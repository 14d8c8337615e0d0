#include "game/city/city_replies.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/hud.h"
#include "game/city/city_layer.h"
#include "game/city/collection.h"
#include "message/city_message.h"
#include "message/union/membership.h"
#include "message/union/perks.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kTag = 1;
constexpr int kCollectTag = 5;

void onAllyQuit(Code code) {
    if (!code.ok()) return hud().onShowCodeTips(code);
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) {
        home->forgetMessages();
        home->onClose();
        pop.onClosePopDialog(screen::union_);
    }
    hud().onShowTips("\t" + langString("您已经退出了联盟"));
}

}  // namespace

void registrUIEvent(CityLayer& layer) {
    NetLayer& net = *qz.net;
    layer.whileShowing(net.registerEvent(kTag, Qmb_union_AllyQuit, onAllyQuit));
    layer.whileShowing(net.registerEvent(kCollectTag, Qmb_ResourceGain, onResourceGain));
}

void getUnionHelpData() {
    qz.net->rpc(allyHelpListsRequest(), Mask::Clear);
}

void finishForFree(QueueType type) {
    qz.net->rpc(request(0x104, 0, 0, type), Mask::Clear);
}

void collectBatch(QueueType type, int pos) {
    qz.net->postMessage(request(0x104, 7, pos, type));
}

void showConstructionQueue() {}

}  // namespace qelt
