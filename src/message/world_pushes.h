// The pushes that fill the subscribed areas of the world map, and then change one object at a time.
#pragma once

#include "native/map_content.h"
#include "native/reply.h"
#include "protocol/pushes.h"
#include "state/site_records.h"

namespace qelt {

void worldPushes_addEventListener();

struct TowerUpdate {
    int cid = 0;
    TowerRecord record;
};

// Fields and NPCs that the config doesn't know are left out.
struct AreaContent {
    int areaId = 0;
    std::vector<MapCell> cells;  // fields, cities, camps
    std::vector<MapMarch> marches;
    std::vector<MapUnion> unions;
    std::vector<MapUser> users;
    std::vector<MapOther> other;  // forts, NPCs, players' strongholds
    std::vector<TowerUpdate> towers;
};

struct CellUpdate {
    MapReason reason = MapReason::Changed;
    int areaId = 0;
    MapCell cell;
    std::optional<MapUser> user;
};

struct MarchUpdate {
    MapReason reason = MapReason::Changed;
    MapMarch march;
};

struct NpcUpdate {
    MapReason reason = MapReason::Changed;
    int areaId = 0;
    MapOther npc;
};

struct StrongholdUpdate {
    MapReason reason = MapReason::Changed;
    int cid = 0;  // the anchor
    StrongholdRecord record;
    std::string unionFlag;
    Id ico = 0;
};

struct UnionShip {
    Id u1 = 0, u2 = 0;
    Relation relation = Relation::None;
};

struct UnionRenamed {
    Id unionid = 0;
    std::string name, tag;
};

inline constexpr Reply<AreaContent> Qmb_map_notification{kAreaPush};
inline constexpr Reply<MarchUpdate> Qmb_map_army_notification{kMarchPush};
// No result for a field or an NPC that the config doesn't know.
inline constexpr Reply<std::optional<CellUpdate>> Qmb_map_res_notification{kFieldPush};
inline constexpr Reply<std::optional<NpcUpdate>> Qmb_map_npc_notification{kNpcPush};
inline constexpr Reply<CellUpdate> Qmb_map_camp_notification{kCampPush};
inline constexpr Reply<CellUpdate> Qmb_map_city_notification{kCityPush};
inline constexpr Reply<int> Qmb_map_battle_notification{kFightPush};  // the cell
inline constexpr Reply<> Qmb_map_fort_notification{kFortPush};
inline constexpr Reply<StrongholdUpdate> Qmb_map_stronghold_notification{kStrongholdPush};
inline constexpr Reply<TowerUpdate> Qmb_map_SNMapStrongholdTower{kStrongholdTowerPush};
inline constexpr Reply<UnionShip> Qmb_map_UnionShip{kUnionShipPush};
inline constexpr Reply<UnionRenamed> Qmb_map_UnionName{kUnionNamePush};
inline constexpr Reply<> Qmb_map_SNMapBubble{kBubblePush};  // has no reader

}  // namespace qelt
