// A world map as the server knows it: the home world, or the one that all cross-server rooms share. What stands on
// a cell follows from its id, so only the cells that something has happened to are saved.
#pragma once

#include <optional>

#include "native/map_content.h"
#include "standin/server/server.h"
#include "state/rules/world_sites.h"
#include "state/site_records.h"

namespace qelt::server {

namespace code {
inline constexpr Code kNoMarchFree = 201;
inline constexpr Code kProtected = 202;
inline constexpr Code kCellTaken = 203;
inline constexpr Code kNoStamina = 204;
inline constexpr Code kBadArmy = 205;
inline constexpr Code kTroopsOutside = 206;
inline constexpr Code kNoTarget = 207;
inline constexpr Code kRallyFull = 208;
}  // namespace code

inline constexpr Long kServerId = 1;
inline constexpr Id kShieldEffect = 531;
inline constexpr Id kEmbassyEffect = 17;

// A player's: the cells that were fought over since they were last told of the map.
inline constexpr SavedTable kFightsToShow{"fightsToShow", [] { return NetTable::plain({"cid"}); }};

// A field, an NPC or a fort.
struct Spot {
    CellType type = CellType::Empty;
    Id id = 0;           // in `cfgWorldRes` or `cfgNpc`; of a fort, its alliance
    Count left = 0;      // the resource, or the NPC's blood
    Seconds fought = 0;  // when the NPC last was
};

// Of a stronghold, a district core or a tower.
struct SiteHold {
    Long state = 0;  // a `SiteState` or a `TowerState`
    Id alliance = 0;
    Long defState = 0;
    Seconds until = 0;
};

// A row of a player's `myTroops`: good until one of that player's marches ends.
struct March {
    Player* owner = nullptr;
    TableRow row;

    explicit operator bool() const { return bool(row); }
    Id id() const { return row["id"]; }
    MarchType type() const { return row.as<MarchType>("type"); }
    MarchState state() const { return row.as<MarchState>("state"); }
    int from() const { return row.as<int>("from"); }
    int to() const { return row.as<int>("to"); }
    bool isApproaching() const { return state() == MarchState::Going || state() == MarchState::JointAttack; }
    bool isMoving() const { return isApproaching() || state() == MarchState::Returning; }
    bool holdsCell() const { return state() == MarchState::Gathering || state() == MarchState::Stationed; }
};

class Realm {
public:
    static constexpr Seconds kFightShown = 6;  // how long clients are shown a fight with an NPC

    Realm(Server& owner, bool room) : server(owner), inRoom(room), width(room ? kRoomWorldWidth : kHomeWorldWidth) {}
    explicit Realm(Player& inhabitant) : Realm(inhabitant.server, inhabitant.number("room") > 0) {}

    Server& server;
    const bool inRoom;
    const int width;

    int checkedCell(Long cid) const;  // refuses one that is off the map
    std::vector<Player*> players() const;
    std::vector<March> marches() const;

    Player* cityAt(int cid) const;
    March occupantOf(int cid) const;  // gathering or camped there
    // Whatever a city or a camp covers is still here when they leave.
    Spot spotAt(int cid) const;
    // After `lasts` seconds, or never for 0, the cell grows back to what it was at first.
    void setSpot(int cid, const Spot& spot, Seconds lasts) const;
    std::vector<int> changedCells() const;

    bool isOpenLand(int cid) const;  // neither a site nor impassable
    bool isVacant(int cid) const;    // of cities, camps and spots
    int nearestFreeCell(CellXY around) const;

    // By a stronghold's or a core's anchor, or a tower's cell. None for any other cell.
    std::optional<SiteHold> holdAt(int cid) const;
    void setHold(int cid, const SiteHold& hold) const;
    std::vector<Site> strongholdsAndCores() const;

private:
    Long keyOf(int cid) const { return inRoom ? -cid : cid; }
    Spot grownAt(int cid) const;
};

int homeOf(Player& player);
Id allianceOf(const Player* player);  // 0 for nobody
std::string tagOf(const Player* player);
bool areAllies(const Player& a, const Player& b);
bool isProtected(const Player& player);
// `viewer`'s stand to a member of that alliance. All other alliances are at war with their own.
Relation relationTo(const Player& viewer, Id alliance);
ConstTableRow allianceRow(Server& server, Id alliance);
Id skinOf(Player& player);  // 0 for none
// Takes one of the item or, from a player who has none, its price.
void useOrBuy(Player& player, Id item);

}  // namespace qelt::server
