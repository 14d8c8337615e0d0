// The requests of timed activities, the cross-server battlefield, and strongholds and district cores.
#pragma once

#include "protocol/declared.h"

namespace qelt {

enum class RoomRanking { Players = 35, Alliances = 126 };
enum class StoreOperation { List = 0, Buy = 1 };
enum class DistrictTechAction { List = 0, Donate = 1 };

// Activities

inline constexpr RequestId<NoFields> kActivityLists{0x056};
inline constexpr RequestId<NoFields> kLevelActivities{0x04c};
inline constexpr RequestId<NoFields> kMonsterRush{0x178};

struct RankedActivityOrder {
    Id realId = 0;
    static auto fields(auto& m) { return std::tie(m.realId); }
};
inline constexpr RequestId<RankedActivityOrder> kRankedActivity{0x057};

// The page after the rows already held.
struct MedalRankingOrder {
    Count rowsHeld = 0;
    static auto fields(auto& m) { return std::tie(m.rowsHeld); }
};
inline constexpr RequestId<MedalRankingOrder> kMedalRanking{0x059};

// How many weeks back, from 0.
struct PastMedalRankingOrder {
    Long cursor = 0;
    static auto fields(auto& m) { return std::tie(m.cursor); }
};
inline constexpr RequestId<PastMedalRankingOrder> kPastMedalRanking{0x05a};

struct TodayEventOrder {
    Long event = 0;
    static auto fields(auto& m) { return std::tie(m.event); }
};
inline constexpr RequestId<TodayEventOrder> kTodayEvent{0x05c};

// The battlefield

struct BattleRoom {
    Long room = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.room, m.unused); }
};
inline constexpr RequestId<BattleRoom> kRoomSignUp{0x301};
inline constexpr RequestId<BattleRoom> kEnterRoom{0x302};

struct RoomRankingOrder {
    Long room = 0;
    RoomRanking kind{};
    Long lastShown = 0;
    static auto fields(auto& m) { return std::tie(m.room, m.kind, m.lastShown); }
};
inline constexpr RequestId<RoomRankingOrder> kRoomRanking{0x303};

// Strongholds and district cores

struct StrongholdWarDetailOrder {
    Id stronghold = 0;
    static auto fields(auto& m) { return std::tie(m.stronghold); }
};
inline constexpr RequestId<StrongholdWarDetailOrder> kStrongholdWarDetail{0x05f};

// A stronghold's stores of items and of resource sites.
struct StoreOrder {
    StoreOperation operation{};
    Long pos = 0;
    Id stronghold = 0;
    static auto fields(auto& m) { return std::tie(m.operation, m.pos, m.stronghold); }
};
inline constexpr RequestId<StoreOrder> kItemStore{0x17d};
inline constexpr RequestId<StoreOrder> kMineStore{0x17e};

struct DistrictTech {
    DistrictTechAction action{};
    Id core = 0;
    Id technology = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.core, m.technology); }
};
inline constexpr RequestId<DistrictTech> kDistrictTech{0x147};

}  // namespace qelt
