// Strongholds with their two stores, and district cores with their garrison and technologies.
#pragma once

#include "message/answer.h"
#include "message/union_war_message.h"
#include "protocol/activities.h"
#include "protocol/world.h"
#include "state/site_records.h"

namespace qelt {

// The holder of a stronghold (`hold.unionid` 0: nobody), its soldiers and its contenders, as described.
using StrongholdWarDetail = Answer<StrongholdWarShown>;
using ItemStoreDetail = Answer<ItemStoreShown>;
using MineStoreDetail = Answer<MineStoreShown>;

using GarrisonRow = WarMember;

// The core as described, with its garrison as the war screens read a member (`garrison` itself is left empty).
struct DistrictCoreDetail : Answer<CoreDescribed> {
    std::vector<GarrisonRow> members;
};

using DistrictTechRow = DistrictTechRecord;  // its `can` and `nextcan` are the effect

using DistrictTechList = Answer<DistrictTechShown>;

inline constexpr Reply<StrongholdWarDetail> Qmb_GetStrongholdWarDetail{kStrongholdWarDetail.reply()};
inline constexpr Reply<ItemStoreDetail> Qmb_GetLCStrongholdItemStore{kItemStore.reply()};
inline constexpr Reply<MineStoreDetail> Qmb_GetLCStrongholdMineStore{kMineStore.reply()};
inline constexpr Reply<DistrictCoreDetail> Qmv_GetLCStrongholdG2Detail{kCoreDetail.reply()};
inline constexpr Reply<DistrictTechList> Qmv_LCStrongholdG2TechAction{kDistrictTech.reply()};

Message strongholdWarDetailRequest(Id stronghold);
// To buy, `pos` is the row's place in the last list, from 1.
Message itemStoreRequest(Id stronghold, StoreOperation operation, int pos = 0);
Message mineStoreRequest(Id stronghold, StoreOperation operation, int pos = 0);
Message districtCoreRequest(Id core);
Message districtTechRequest(Id core, DistrictTechAction action, Id technology = 0);

void addStrongholdListeners();

}  // namespace qelt
