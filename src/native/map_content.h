// What stands on the world map, and the side of the map widget through which the server's messages change it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

enum class CellType : int {
    Empty = 0,
    Resource = 1,
    City = 2,
    Camp = 3,  // as a `MapOther`: a player's stronghold
    Fort = 11,
    Npc = 21,
    LastNpc = 29,
};

// The server's own numbers for them, in the answer to a peek.
enum class PeekedType : int { Empty = 0, City = 1, Resource = 2, Camp = 3, Npc = 5 };

// The last digit of every `avatar`: how the owner stands to the player.
enum class Relation : int { None = 0, Allied = 2, Friendly = 3, Enemy = 4 };

constexpr Relation relationIn(Long avatar) {
    return Relation(avatar % 10);
}

enum class MarchType : int { ToCell = 1, Attack = 2, Scout = 3, Reinforce = 4, Rally = 5, Transport = 11 };
enum class MarchState : int {
    Going = 1,
    Returning = 2,
    Gathering = 3,
    Stationed = 4,
    Reinforcing = 5,
    Assembling = 6,  // a rally that has not set out
    JointAttack = 7,
    Exploring = 8,
};

// The codes of `addEffect`. An NPC's own are its `mapimage`, plus an offset.
namespace map_effect {
enum Id : int {
    None = 0,  // clears the cell
    Battle = 3,
    Stronghold = 9000001,
    DistrictCore = 9000002,
    Capital = 9000010,
    RoomStronghold = 9000100,  // plus its place in the table, from 1
    NpcFightFront = 10000001,
    NpcFightBack = 10000002,
    Boss = 10000101,
    TowerStanding = 10000111,
    TowerFallen = 10000112,
};
inline constexpr int kNpcFighting = 1, kNpcBeaten = 2;
}  // namespace map_effect

inline constexpr Id kUndergroundCastleNpc = 998;
inline constexpr Id kBossNpc = 999;
inline constexpr Long kFullBlood = 10'000;
inline constexpr int kMapNameWidth = 15, kMapTagWidth = 3;  // in messages

inline constexpr Long kFieldAvatarScale = 10'000;

// An alliance's fort packs its state * 10000, its level * 100, its war state * 10 and the relation.
constexpr int fortLevel(Long avatar) {
    return int(avatar % 10'000 / 100);
}
inline constexpr Long kProtectedAvatar = 100;
inline constexpr Long kCaptiveAvatar = 1000;

// A resource field, a city or a camp.
struct MapCell {
    int cid = 0;
    CellType type = CellType::Empty;
    // Field: its id in `cfgWorldRes` * 10000. City: 100 under protection, 1000 with a captured hero. Camp: its
    // level * 10. Each plus the relation.
    Long avatar = 0;
    int level = 0;  // of a city: its level * 100 + its skin's picture
    Id uid = 0;
    int image = 0;  // of a field
};

struct MapUser {
    Id uid = 0;
    Id unionid = 0;
    Count power = 0;
    std::string name = {};
    std::string tag = {};  // the alliance's `short`
};

struct MapUnion {
    Id unionid = 0;
    std::string tag = {};
};

// An alliance fort, an NPC or a player's stronghold.
struct MapOther {
    int cid = 0;
    CellType type = CellType::Npc;
    Long avatar = 0;  // of a fort: state * 10000 + level * 100 + war state * 10 + relation
    Id unionid = 0;
    Id id = 0;  // the NPC's, or the stronghold's holder
    Long blood = 0;
    std::string tag = {};
    std::string name = {};
    int image = 0;
    int level = 0;
    int state = 0;  // the reason of an NPC's push: 1 gone, 2 fought, 3 beaten
};

struct MapMarch {
    Id id = 0;
    // Up to 1009: its figure, 1 to 5, * 10 + the relation. Above: a hero * 1000 + 70 + the relation.
    Long avatar = 0;
    int from = 0, to = 0;
    Seconds start = 0, end = 0;
    MarchType type = MarchType::ToCell;
    MarchState state = MarchState::Going;
    Id uid = 0;
    Seconds stime = 0;  // the server's time when this was handed over
    int aid = 0;        // the area that reported it
    bool my = false;    // it starts or ends at the player's city or at one of their troops
    std::string name = {};
    Id unionid = 0;
    std::string tag = {};
};

// What a cell holds, with its owner.
struct CellRecord {
    int cid = 0;
    CellType type = CellType::Empty;
    Id uid = 0;  // of an NPC: its id
    int level = 0;
    Long avatar = 0;
    Id unionid = 0;
    Count power = 0;
    std::string name = {};
    std::string tag = {};
};

class MapContent {
public:
    // Replaces all that the area held, but for its marches.
    virtual void saveData(int area, const std::vector<MapCell>& cells, Id myUid, const std::vector<MapUser>& users,
                          const std::vector<MapUnion>& unions, const std::vector<MapOther>& other) = 0;
    virtual void changeData(int area, const MapCell& cell, Id myUid, const std::optional<MapUser>& user) = 0;
    virtual void changeOther(int area, const MapOther& npc) = 0;
    virtual void delCache(int cid) = 0;
    virtual void delArea(int area) = 0;
    virtual std::optional<CellRecord> getMapData(int cid) const = 0;

    // A march comes once for each area that it crosses.
    virtual void addTroops(const std::vector<MapMarch>& marches) = 0;
    // (area, 0): the marches of an area. (0, id): one march.
    virtual void delTroop(int area, Id march) = 0;

    virtual void addEffect(int cid, int effect) = 0;
    virtual void setMyUnionID(Id before, Id now, Id myUid) = 0;
    virtual void setUnionShip(Id unionid, Relation relation) = 0;

protected:
    ~MapContent() = default;
};

}  // namespace qelt
