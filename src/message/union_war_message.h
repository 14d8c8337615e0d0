// The alliance's rallies and joint defences, which `dd.myUnionBattle` lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/pushes.h"
#include "protocol/world.h"

namespace qelt {

enum class WarChange { Updated = 0, Ended = 1, Cancelled = 2 };  // any other number is an update too

// What one member has sent.
struct WarMember {
    Id uid = 0;
    std::string name;
    Id face = 0;
    Seconds startTime = 0;
    Seconds arrival = 0;
    std::string heroName;  // empty: the name of the hero's kind
    Id heroGID = 0;
    Long heroLevel = 0;
    std::array<Count, 24> soldiers{};  // b1 to w6, as in `myTroops`
    Long gInfantryNums = 0, gInfantryLevel = 0, gCavalryNums = 0, gCavalryLevel = 0, gArcherNums = 0, gArcherLevel = 0;
    Long unionJob = 0;
};

struct WarDetail {
    Code code;
    WarType type{};
    Id site = 0;  // the cell that reinforcements march to
    WarStatus status{};
    Seconds statusStart = 0;
    Seconds statusEnd = 0;
    Count currentSoldiers = 0;
    Count maxSoldiers = 0;
    Long slotOpened = 0;  // the leader's own included
    Id buildMapID = 0;    // of a defence: the attacker's cell
    Count fighting = 0;
    std::vector<WarMember> data;  // the leader, or the defended player, first
};

using WarSlotResult = Answer<WarSiteUnlocked>;

struct WarNotice {
    WarChange reason{};
    Id removed = 0;  // the leader whose row was deleted; 0 when none was
};

struct WarSlotNotice {
    Id attackUid = 0;
    Long nSlot = 0;
    WarMember member;  // uid 0: the slot was opened; negative: that member left
};

using WarReturnResult = Answer<SendBack>;

inline constexpr Reply<WarDetail> Qmb_getUnionWarInfo{kWarDetail.reply()};
inline constexpr Reply<WarSlotResult> Qmb_unlockUnionWarSite{kUnlockWarSite.reply()};
inline constexpr Reply<WarNotice> Qmb_unionWarNotify{kWarPush};
inline constexpr Reply<WarSlotNotice> Qmb_unionWarAddItemNotify{kWarSlotPush};
inline constexpr Reply<Code> Qmb_unionWarAllyWarCancel{kCancelWar.reply()};
inline constexpr Reply<WarReturnResult> Qmb_unionWarAllyWarReturn{kSendBack.reply()};

// The client's row of a member as the war messages declare it; the record's texts move into it.
WarMember memberOf(WarMemberRecord& record);

Message warDetailRequest(WarType type, Id leader);
Message cancelWarRequest();
Message sendBackRequest(Id member);
// Sends the request.
void unlockUnionWarSite(Id leader, SlotPayment payment);

void unionWar_addEventListener();

}  // namespace qelt
