/*
 * Builds the mall purchase request and registers seven groups of push listeners on the shared net
 * layer, which must exist before global_addEventListener runs.
 */
#include "message/global_message.h"

#include "message/pushes/common.h"
#include "message/request.h"
#include "protocol/economy.h"
#include "state/qz.h"

namespace qelt {

Message mallBuyRequest(Id offer) {
    return request(kMallBuy, {offer, {}});
}

void global_addEventListener() {
    using namespace pushes;
    for (const auto add : {addUserEventListener, addCityListeners, addArmyListeners, addNoticeListeners,
                           addRewardListeners, addOfferListeners, addEventListeners}) {
        add(*qz.net);
    }
}

}  // namespace qelt
