// Strongholds with their two stores, and district cores with their garrison and technologies.
#pragma once

#include "message/answer.h"
#include "message/union_war_message.h"
#include "protocol/activities.h"
#include "protocol/world.h"
#include "state/site_records.h"

namespace qelt {

struct StrongholdAlliance {
    Id unionid = 0;
    std::string tag;
    std::string name;
    Id ico = 0;
};

struct StrongholdWarDetail {
    Code code;
    Id id = 0;
    SiteState state{};
    Seconds endTime = 0;        // of the state
    StrongholdAlliance holder;  // `unionid` 0: nobody
    Seconds startTime = 0;      // of the holding
    Count army = 0, armyMax = 0;
    Count pow = 0;
    std::vector<StrongholdAlliance> unionList;  // the contenders
};

struct StrongholdStoreRow {
    Id id = 0;
    Count needAllyPoint = 0;
    Long needAllyGuan = 0;  // item store: the alliance rank required
    Long needcity = 0;      // mine store
    Count havecount = 0, cancount = 0;
};

struct StrongholdStoreInfo {
    Code code;
    StoreOperation operType{};
    Id id = 0;
    Seconds cd = 0;
    Count AllyPoint = 0;
    Id zyid = 0, zypos = 0;  // mine store: the resource site that was bought, and its cell
    std::vector<StrongholdStoreRow> rows;
};

using GarrisonRow = WarMember;

struct DistrictCoreDetail {
    Code code;
    Id id = 0;
    SiteState state{};
    Seconds endTime = 0;
    StrongholdAlliance holder;
    Seconds haveTime = 0;
    int defState = 0;
    Count nowBing = 0, maxBing = 0;  // soldiers in the garrison, and its room
    Count total = 0;
    std::vector<GarrisonRow> amy;
};

using DistrictTechRow = DistrictTechRecord;  // its `can` and `nextcan` are the effect

using DistrictTechList = Answer<DistrictTechShown>;

inline constexpr Reply<StrongholdWarDetail> Qmb_GetStrongholdWarDetail{kStrongholdWarDetail.reply()};
inline constexpr Reply<StrongholdStoreInfo> Qmb_GetLCStrongholdItemStore{kItemStore.reply()};
inline constexpr Reply<StrongholdStoreInfo> Qmb_GetLCStrongholdMineStore{kMineStore.reply()};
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
