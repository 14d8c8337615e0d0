/*
 * Walks the rows of a config table and builds a new map from key to display name on each call.
 */
#include "state/config_names.h"

#include "state/config/city_queries.h"
#include "state/config/event_queries.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {

std::map<Long, std::string> enemyNames() {
    std::map<Long, std::string> names;
    for (const EnemyRow& row : enemies(qz.dbmanager)) {
        // Assigning through [] means that the last of several rows with the same id gives the
        // name.
        names[row.enemyid] = qz.lang == -1 ? row.name : langString(Id(row.nameId));
    }
    return names;
}

std::map<Long, std::string> levelEventNames() {
    std::map<Long, std::string> names;
    for (const LevelEventRow& row : levelEvents(qz.dbmanager)) {
        names[row.id] = qz.lang == -1 ? row.name : langString(Id(row.nameId));
    }
    return names;
}

}  // namespace qelt
