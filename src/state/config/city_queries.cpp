/*
 * Reads the scenery and level tables into plain structs. Each row type has a `columnsOf` that ties
 * column names to its fields, and each query hands its statement to a template that fills one
 * struct per row. No statement here sorts, so callers must not rely on the order of a list.
 * Nothing is cached either: each call queries the database again.
 */
#include "state/config/city_queries.h"

#include "state/config/query.h"

namespace qelt {

RowColumns columnsOf(CityWaypointRow& row) {
    return {{"id", &row.id}, {"x", &row.x}, {"y", &row.y}};
}

RowColumns columnsOf(CityLegRow& row) {
    return {{"pos", &row.pos}, {"endp", &row.endp}, {"face", &row.face}, {"time", &row.time}};
}

// The level range is only carried along; the query returns the walkers of all levels, and the
// caller has to compare them with the headquarters.
RowColumns columnsOf(CityFigureRow& row) {
    return {{"eid", &row.eid},           {"frames", &row.frames},     {"type", &row.type}, {"id", &row.id},
            {"minlevel", &row.minlevel}, {"maxlevel", &row.maxlevel}, {"pos", &row.pos}};
}

RowColumns columnsOf(ArmySlotRow& row) {
    return {{"pos", &row.pos}, {"x", &row.x}, {"y", &row.y}};
}

// The column names are spelt as the table has them, capitals and article included, and differ from
// the fields.
RowColumns columnsOf(ArmyStagingRow& row) {
    return {{"Infantry", &row.infantry}, {"The_cavalry", &row.cavalry}, {"Archer", &row.archers}};
}

RowColumns columnsOf(ArmyPointRow& row) {
    return {{"id", &row.id}, {"x", &row.x}, {"y", &row.y}, {"pos", &row.pos}};
}

// The three lists stay comma-separated text here; whoever uses a route has to split them, and keep
// their entries in step.
RowColumns columnsOf(ArmyRouteRow& row) {
    return {{"ids", &row.ids}, {"path", &row.path}, {"dir", &row.dir}, {"dis", &row.dis}};
}

RowColumns columnsOf(ZombiePlaceRow& row) {
    return {{"pos", &row.pos}, {"x", &row.x}, {"y", &row.y}, {"radius", &row.radius}};
}

// Both forms of each text are read: the source text itself and, from the `_lan` column, its text
// id.
RowColumns columnsOf(EnemyRow& row) {
    return {{"enemyid", &row.enemyid}, {"name", &row.name},       {"disc", &row.disc},
            {"pic", &row.pic},         {"name_lan", &row.nameId}, {"disc_lan", &row.discId}};
}

RowColumns columnsOf(TransportRow& row) {
    return {{"level", &row.level}, {"percent", &row.percent}, {"transport", &row.transport}};
}

RowColumns columnsOf(CityLevelRow& row) {
    return {{"lv", &row.lv},     {"herolv", &row.herolv}, {"field", &row.field},
            {"gift", &row.gift}, {"pic", &row.pic},       {"tips_lan", &row.tips}};
}

namespace {

// Serves `zombieKinds` alone, which needs no other column. Its `columnsOf` stands in the same
// unnamed namespace, where lookup by the argument's type can find it.
struct IdRow {
    int id = 0;
};

RowColumns columnsOf(IdRow& row) {
    return {{"id", &row.id}};
}

}  // namespace

std::vector<CityWaypointRow> cityWaypoints(const Database& database) {
    return queryRows<CityWaypointRow>(database, "select id, x, y from cfg_city_effects_pos");
}

std::vector<CityLegRow> cityLegs(const Database& database) {
    return queryRows<CityLegRow>(database, "select pos, endp, face, time from cfg_city_effects");
}

std::vector<CityFigureRow> cityFigures(const Database& database) {
    return queryRows<CityFigureRow>(database, "select * from cfg_city_effects_id");
}

std::vector<ArmySlotRow> armySlots(const Database& database) {
    return queryRows<ArmySlotRow>(database, "select * from client_army_show");
}

std::vector<ArmyStagingRow> armyStaging(const Database& database) {
    return queryRows<ArmyStagingRow>(database, "select * from client_staging");
}

std::vector<ArmyPointRow> armyPoints(const Database& database) {
    return queryRows<ArmyPointRow>(database, "select * from client_army_pos");
}

std::vector<ArmyRouteRow> armyRoutes(const Database& database) {
    return queryRows<ArmyRouteRow>(database, "select * from client_army_path");
}

std::vector<ZombiePlaceRow> zombiePlaces(const Database& database) {
    return queryRows<ZombiePlaceRow>(database, "select * from cfg_zombie_pos");
}

std::vector<int> zombieKinds(const Database& database) {
    std::vector<int> kinds;
    for (const IdRow& row : queryRows<IdRow>(database, "select * from cfg_zombie")) kinds.push_back(row.id);
    return kinds;
}

std::vector<EnemyRow> enemies(const Database& database) {
    // Asking first keeps the statement from running against a table that does not exist; the
    // caller sees an empty list, just as for a table without rows.
    if (!database.hasTable("cfg_enemy_inf")) return {};
    return queryRows<EnemyRow>(database, "select * from cfg_enemy_inf");
}

std::vector<TransportRow> transportLevels(const Database& database) {
    return queryRows<TransportRow>(database, "select * from cfg_transport");
}

// For callers that treat a missing level as an ordinary case, such as asking for the one after the
// last.
std::optional<CityLevelRow> findCityLevel(const Database& database, Long level) {
    return queryRow<CityLevelRow>(database, "select * from cfg_citylv where lv = ?", {level});
}

// For callers that expect the level to exist. The empty row has `lv` 0, which tells it from a
// found row for any level from 1 up.
CityLevelRow cityLevel(const Database& database, Long level) {
    return queryRowOrEmpty<CityLevelRow>(database, "cfg_citylv", level, "select * from cfg_citylv where lv = ?",
                                         {level});
}

}  // namespace qelt
