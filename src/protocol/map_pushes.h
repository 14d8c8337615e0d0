// What the server pushes about the world map: the whole of an area when the client starts to watch it, then each
// object of it that changes. Every push about one object starts with why it came and ends with its area.
#pragma once

#include "protocol/world.h"

namespace qelt {

enum class MapReason : int { Changed = 0, Removed = 1, Fought = 2, Beaten = 3 };

// The server's id, then the area that the object lies in.
struct PushedArea {
    Long server = 0;
    int area = 0;
    static auto fields(auto& m) { return std::tie(m.server, m.area); }
};

// A march as the map draws it, up to its owner.
struct MarchSighting {
    Id id = 0;
    Long avatar = 0;
    int from = 0, to = 0;
    Seconds start = 0, end = 0;
    MarchType type = MarchType::ToCell;
    MarchState state = MarchState::Going;
    static auto fields(auto& m) { return std::tie(m.id, m.avatar, m.from, m.to, m.start, m.end, m.type, m.state); }
};

// An alliance fort.
struct FortSighting {
    int cid = 0;
    Long avatar = 0;
    Id unionid = 0;
    MapTag tag;
    static auto fields(auto& m) { return std::tie(m.cid, m.avatar, m.unionid, m.tag); }
};

struct NpcSighting {
    int cid = 0;
    Id id = 0;
    Long blood = 0;  // of `kFullBlood`
    static auto fields(auto& m) { return std::tie(m.cid, m.id, m.blood); }
};

// A tower at a corner of a district.
struct TowerSighting {
    int cid = 0;
    TowerState state = TowerState::Standing;
    Seconds time = 0;  // when the state ends
    int level = 0;
    Count point = 0;
    Id unionid = 0;
    Id npc = 0;
    Count nowbing = 0, maxbing = 0;  // its guards
    Long reserved = 0;
    static auto fields(auto& m) {
        return std::tie(m.cid, m.state, m.time, m.level, m.point, m.unionid, m.npc, m.nowbing, m.maxbing, m.reserved);
    }
};

// The area push

// A field or a camp.
struct AreaSpot {
    int cid = 0;
    Long avatar = 0;
    Id uid = 0;
    static auto fields(auto& m) { return std::tie(m.cid, m.avatar, m.uid); }
};

struct AreaCity {
    int cid = 0;
    Long avatar = 0;
    int level = 0;
    Id uid = 0;
    static auto fields(auto& m) { return std::tie(m.cid, m.avatar, m.level, m.uid); }
};

struct AreaMarch {
    MarchSighting march;
    Id uid = 0;
    static auto fields(auto& m) { return std::tie(m.march, m.uid); }
};

struct AreaAlliance {
    Id unionid = 0;
    MapTag tag;
    static auto fields(auto& m) { return std::tie(m.unionid, m.tag); }
};

struct AreaOwner {
    Id uid = 0;
    Id unionid = 0;
    Count power = 0;
    MapName name;
    static auto fields(auto& m) { return std::tie(m.uid, m.unionid, m.power, m.name); }
};

// A player's stronghold; its tag is wider than elsewhere.
struct AreaStronghold {
    int cid = 0;
    Long avatar = 0;
    Id holder = 0;
    MapName name;
    Id unionid = 0;
    Text<31> tag;
    static auto fields(auto& m) { return std::tie(m.cid, m.avatar, m.holder, m.name, m.unionid, m.tag); }
};

struct AreaSights {
    Long server = 0;
    int area = 0;
    std::vector<AreaSpot> resources;
    std::vector<AreaCity> cities;
    std::vector<AreaSpot> camps;
    std::vector<AreaMarch> marches;
    std::vector<AreaAlliance> unions;
    std::vector<AreaOwner> users;
    std::vector<FortSighting> forts;
    std::vector<NpcSighting> npcs;
    std::vector<AreaStronghold> strongholds;
    std::vector<TowerSighting> towers;
    static auto fields(auto& m) {
        return std::tie(m.server, m.area, m.resources, m.cities, m.camps, m.marches, m.unions, m.users, m.forts, m.npcs,
                        m.strongholds, m.towers);
    }
};
inline constexpr PushId<AreaSights> kAreaPush{0x10000002};

// One object

// The owner of a field, a camp or a city; all empty for none.
struct SpotOwner {
    MapTag tag;
    MapName name;
    Count power = 0;
    Id uid = 0;
    Id unionid = 0;
    static auto fields(auto& m) { return std::tie(m.tag, m.name, m.power, m.uid, m.unionid); }
};

// A field or a camp.
struct SpotChanged {
    MapReason reason{};
    int cid = 0;
    Long avatar = 0;
    SpotOwner owner;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.cid, m.avatar, m.owner, m.where); }
};
inline constexpr PushId<SpotChanged> kFieldPush{0x10000006};
inline constexpr PushId<SpotChanged> kCampPush{0x10000007};

struct CityChanged {
    MapReason reason{};
    int cid = 0;
    Long avatar = 0;
    int level = 0;  // its level * 100 + its skin's picture
    SpotOwner owner;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.cid, m.avatar, m.level, m.owner, m.where); }
};
inline constexpr PushId<CityChanged> kCityPush{0x10000008};

struct MarchChanged {
    MapReason reason{};
    MarchSighting march;
    MapTag tag;
    MapName name;
    Id uid = 0;
    Id unionid = 0;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.march, m.tag, m.name, m.uid, m.unionid, m.where); }
};
inline constexpr PushId<MarchChanged> kMarchPush{0x10000003};

struct FortChanged {
    MapReason reason{};
    FortSighting fort;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.fort, m.where); }
};
inline constexpr PushId<FortChanged> kFortPush{0x10000019};

struct NpcChanged {
    MapReason reason{};
    NpcSighting npc;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.npc, m.where); }
};
inline constexpr PushId<NpcChanged> kNpcPush{0x10000020};

// A stronghold or a district core, by its anchor cell.
struct StrongholdChanged {
    MapReason reason{};
    int cid = 0;
    int id = 0;
    HoldSighting hold;
    Seconds haveTime = 0;
    int defState = 0;
    Long reserved = 0;
    PushedArea where;
    static auto fields(auto& m) {
        return std::tie(m.reason, m.cid, m.id, m.hold, m.haveTime, m.defState, m.reserved, m.where);
    }
};
inline constexpr PushId<StrongholdChanged> kStrongholdPush{0x10000023};

struct TowerChanged {
    MapReason reason{};
    TowerSighting tower;
    PushedArea where;
    static auto fields(auto& m) { return std::tie(m.reason, m.tower, m.where); }
};
inline constexpr PushId<TowerChanged> kStrongholdTowerPush{0x10000025};

// How two alliances stand now: the first relation is the old one, which the client does not need.
struct AllianceRelation {
    Id u1 = 0, u2 = 0;
    Long before = 0;
    Relation relation = Relation::None;
    static auto fields(auto& m) { return std::tie(m.u1, m.u2, m.before, m.relation); }
};
inline constexpr PushId<AllianceRelation> kUnionShipPush{0x10000033};

struct AllianceRenamed {
    Id unionid = 0;
    MapName name;
    MapTag tag;
    static auto fields(auto& m) { return std::tie(m.unionid, m.name, m.tag); }
};
inline constexpr PushId<AllianceRenamed> kUnionNamePush{0x10000035};

}  // namespace qelt
