// What the player buys: VIP, month cards, the top-up offers and the restricted packs.
#pragma once

#include <vector>

#include "message/personal/common.h"
#include "protocol/personal.h"

namespace qelt {

struct OfferList {
    using Offer = OfferRecord;

    Code code;
    std::vector<Offer> offers;
};

inline constexpr Reply<Code> Qmb_vip_Activation{kVipActivation.reply()};
inline constexpr Reply<GainResult> Qmb_card_TakePrepaidCard{kClaimMonthCard.reply()};
inline constexpr Reply<Code> Qmb_charge_TestCharge{kTestCharge.reply()};
inline constexpr Reply<OfferList> Qmb_charge_GetTopupLists{kChargeLists.reply()};
inline constexpr Reply<Code> Qmb_RestrictedBonusTopupTakeBonus{kRestrictedBonus.reply()};

Message vipActivationRequest(Id item);
Message monthCardRequest(int card);  // 0 or 1
Message testChargeRequest(Id offer);
Message chargeListsRequest();
Message restrictedBonusRequest(Id pack);

void addOfferListeners();

}  // namespace qelt
