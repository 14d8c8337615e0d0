// What an alliance does for its members: shop, technologies, gift boxes, help, relations and resource transport.
#pragma once

#include <array>

#include "message/answer.h"
#include "message/union/common.h"
#include "protocol/alliance.h"
#include "state/gift_list.h"
#include "state/records.h"

namespace qelt {

using UnionShop = Answer<UnionShopShown>;  // after a purchase, `count` is the player's new holding

struct Donation {
    struct Offer {
        GiftKind type{};  // what it costs
        Id id = 0;
        Count count = 0;
        Count exp = 0;  // what the technology, the donor and the alliance gain
        Count point = 0;
        Count fund = 0;
    };

    Code code;
    Id technology = 0;
    std::array<Offer, 3> offers{};
    Long option = 0;  // as asked
    Seconds coolDownEnd = 0;
    Count pointsGained = 0;
    Count fundsGained = 0;
};

struct TecActivation {
    Code code;
    Id technology = 0;
    Long level = 0;
    Count points = 0;
    Seconds end = 0;
};

using TecCoolDown = Answer<TecCoolDownReset>;

struct GiftBoxResult {
    Code code;
    GiftBoxAction action{};
    Id box = 0;
};

struct HelpAllResult {
    Code code;
    Count pointsGained = 0;
};

using RelationResult = Answer<AllyRelation>;

HelpRequest helpRequestOf(const HelpRecord& help);
HelpRequest readHelpRequest(Message& m);

// The help block, which the data load has too.
struct HelpLists {
    OwnHelps own;
    std::vector<HelpRequest> others;

    static HelpLists read(Message& m);
    // A queue that has no request keeps its counter.
    void apply() const;
};

inline constexpr Reply<UnionShop> Qmb_union_shopAction{kUnionShop.reply()};
inline constexpr Reply<Code> Qmb_union_GetMyAllyTec{kAllianceTecList};
inline constexpr Reply<Donation> Qmb_union_upUnionTec{kUnionDonate.reply()};
inline constexpr Reply<Code> Qmb_union_upgradeUnionTec{kUpgradeUnionTec.reply()};
inline constexpr Reply<TecActivation> Qmb_union_actUnionTec{kActivateUnionTec.reply()};
inline constexpr Reply<TecCoolDown> Qmb_union_ResetTecCD{kResetTecCoolDown.reply()};
inline constexpr Reply<GiftBoxResult> Qmb_union_unionGiftAction{kGiftBox.reply()};
inline constexpr Reply<Code> Qmb_union_GetUnionGiftsList{kGiftBoxList.reply()};
inline constexpr Reply<> Qmb_union_GetAllyHelpLists{kAllyHelpLists.reply()};
inline constexpr Reply<HelpAllResult> Qmb_union_AllyHelpAction{kHelpAll.reply()};
inline constexpr Reply<RelationResult> Qmb_union_SetAllyRelationship{kAllyRelation.reply()};
inline constexpr Reply<Code> Qmb_union_ResourceTransport{kSendTransport.reply()};

Message unionShopRequest(UnionShopAction action, Id item = 0, Count count = 0);
Message donationRequest(Id technology, int option = 0);  // 0 reads the offers, 1 to 3 takes one
Message upgradeUnionTecRequest(Id technology);
Message activateUnionTecRequest(Id technology, Seconds duration);
Message resetTecCoolDownRequest();
Message giftBoxRequest(GiftBoxAction action, Id box);
Message giftBoxListRequest();
Message allyHelpListsRequest();
Message helpAllRequest();
Message allyRelationRequest(Id alliance, UnionRelation relation);
Message transportRequest(Id receiver, const std::array<Count, 5>& amounts);  // in the order of `kCityResources`

void addUnionPerkListeners();

}  // namespace qelt
