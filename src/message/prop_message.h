// Items and what is made of them: buying and using, crystals, fusion, forging, gems, the wheels and the slot machine.
#pragma once

#include <array>
#include <vector>

#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/economy.h"

namespace qelt {

inline constexpr int kGreenCard = 1061;  // admits troops to a stronghold

// Where the items to use come from.

struct PropResult {
    Code code;
    int item = 0;     // a config row's id, so the reader throws for one that an int cannot hold
    Count count = 0;  // now held
};

struct PropList {
    Code code;
    NetTable rows;  // as `mytools`, or as `myCrystals`
};

using CrystalSetResult = Answer<CrystalSetDone>;  // its cid 0 when the slot was emptied

using SetGemResult = Answer<GemSet>;

struct WheelResult {
    Code code;
    int item = 0;  // won; 0 for none
    Count count = 0;
    WheelAction action{};
};

using SlotMachineResult = Answer<SlotMachineDone>;

inline constexpr Reply<PropResult> Qmb_prop_buy{kBuyProp.reply()};
inline constexpr Reply<PropResult> Qmb_prop_use{kUseProp.reply()};
inline constexpr Reply<PropList> Qmb_prop_info{kPropList.reply()};
inline constexpr Reply<PropList> Qmb_crystal_info{kCrystalList.reply()};
inline constexpr Reply<Code> Qmb_crystal_upgrade{kCrystalUpgrade.reply()};
inline constexpr Reply<CrystalSetResult> Qmb_crystal_set{kCrystalSet.reply()};
inline constexpr Reply<Code> Qmb_gem_compose{kGemCompose.reply()};
inline constexpr Reply<Code> Qmv_equip_forge{kStartForge.reply()};
inline constexpr Reply<SetGemResult> Qmv_equip_set_gem{kSetGem.reply()};
inline constexpr Reply<WheelResult> Qmv_lottery_paid{kLuckyWheel.reply()};
inline constexpr Reply<WheelResult> Qmv_LotteryHolidayAction{kHolidayWheel.reply()};
inline constexpr Reply<SlotMachineResult> Qmb_lottery{kSlotMachine.reply()};

Message buyPropRequest(Id item, Count count);
// With `Buy`, those that are missing are bought with gold first.
Message usePropRequest(Id item, Count count, ItemSource source = ItemSource::Held, Id hero = 0);
Message propListRequest();
Message crystalListRequest();
Message crystalUpgradeRequest(Id cid, const std::array<Id, 6>& consumed);
Message crystalSetRequest(Id hid, int slot, Id cid);  // cid 0 takes the crystal out
Message gemComposeRequest(Id made);
// A place that the recipe doesn't use holds 0. The key is that of the materials' own colours (`requestKey`).
Message forgeRequest(Long equipmentType, Long colourKey, const std::array<Id, 4>& materials);
Message setGemRequest(GemAction action, Id tid, int hole, Id gem = 0);
Message wheelRequest(WheelAction action);
Message holidayWheelRequest(WheelAction action);
Message slotMachineRequest(Count chips);

void prop_addEventListener();

}  // namespace qelt
