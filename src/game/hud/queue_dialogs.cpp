#include "game/hud/queue_dialogs.h"

#include "framework/not_yet_available.h"
#include "state/dd.h"

namespace qelt {

bool haveSameQue(QueueType type) {
    return bool(dd.mylists.findRow("type", type));
}

void onShowSameQue(QueueType) {
    notYetAvailable("samewarning");
}

void onShowBuyTime(QueueType, std::function<void()>) {
    notYetAvailable("buytime");
}

}  // namespace qelt
