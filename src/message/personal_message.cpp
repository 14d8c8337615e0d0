/*
 * Registers the listeners of the four personal topics in one call, which needs qz.net to be set
 * already.
 */
#include "message/personal_message.h"

#include "message/personal/alchemy.h"
#include "message/personal/daily.h"
#include "message/personal/offers.h"
#include "message/personal/profile.h"

namespace qelt {

void user_addEventListener() {
    addProfileListeners();
    addOfferListeners();
    addDailyListeners();
    addAlchemyListeners();
}

}  // namespace qelt
