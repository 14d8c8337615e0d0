// The queries of the city's and the zombie field's scenery: the walkers' ways, the soldiers on the assembly ground
// and their marches, the zombie field's places and enemies; and the level tables of the headquarters and the
// transport.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/numbers.h"

namespace qelt {

class Database;

// A point of the walkers' ways on the city map.
struct CityWaypointRow {
    Long id = 0, x = 0, y = 0;
};

// A way from one point to the next.
struct CityLegRow {
    Long pos = 0, endp = 0, face = 0, time = 0;
};

// A walker, and the headquarters levels it shows at.
struct CityFigureRow {
    Long eid = 0, frames = 0, type = 0, id = 0, minlevel = 0, maxlevel = 0, pos = 0;
};

// Where a block of soldiers stands; `pos` counts the blocks of all groups from 1.
struct ArmySlotRow {
    Long pos = 0, x = 0, y = 0;
};

// From how many soldiers of each group one more figure shows.
struct ArmyStagingRow {
    Long infantry = 0, cavalry = 0, archers = 0;
};

struct ArmyPointRow {
    Long id = 0, x = 0, y = 0;
    int pos = 0;  // the plot whose soldiers start here
};

// A route: its points, the facings on the way to each and the seconds each takes, parted by commas.
struct ArmyRouteRow {
    Long ids = 0;
    std::string path, dir, dis;
};

struct ZombiePlaceRow {
    int pos = 0;
    Long x = 0, y = 0, radius = 0;
};

struct EnemyRow {
    int enemyid = 0;
    std::string name, disc;  // the source texts
    int pic = 0;
    Long nameId = 0, discId = 0;
};

struct TransportRow {
    Long level = 0, percent = 0, transport = 0;
};

// What a headquarters level opens.
struct CityLevelRow {
    Long lv = 0, herolv = 0, field = 0, gift = 0, pic = 0;
    Long tips = 0;  // a text id
};

std::vector<CityWaypointRow> cityWaypoints(const Database& database);
std::vector<CityLegRow> cityLegs(const Database& database);
std::vector<CityFigureRow> cityFigures(const Database& database);
std::vector<ArmySlotRow> armySlots(const Database& database);
std::vector<ArmyStagingRow> armyStaging(const Database& database);
std::vector<ArmyPointRow> armyPoints(const Database& database);
std::vector<ArmyRouteRow> armyRoutes(const Database& database);

std::vector<ZombiePlaceRow> zombiePlaces(const Database& database);
std::vector<int> zombieKinds(const Database& database);
// None when the table is missing.
std::vector<EnemyRow> enemies(const Database& database);

std::vector<TransportRow> transportLevels(const Database& database);
std::optional<CityLevelRow> findCityLevel(const Database& database, Long level);
// An empty row and a diagnostic when there is none.
CityLevelRow cityLevel(const Database& database, Long level);

}  // namespace qelt
