#include "message/global_message.h"

#include "message/pushes/common.h"
#include "state/qz.h"

namespace qelt {

Message mallBuyRequest(Id offer) {
    return request(0x14b, offer).addZeros(4);
}

void global_addEventListener() {
    using namespace pushes;
    for (const auto add : {addUserEventListener, addCityListeners, addArmyListeners, addNoticeListeners,
                           addRewardListeners, addOfferListeners, addEventListeners}) {
        add(*qz.net);
    }
}

}  // namespace qelt
