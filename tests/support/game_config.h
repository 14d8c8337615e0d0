// The game's real config database, as the build made it.
#pragma once

#include "engine/base/diagnostics.h"
#include "native/database.h"
#include "state/config/config.h"
#include "state/config/loader.h"

namespace qelt::test {

// A copy in memory, which a test may change.
inline Database gameDatabase() {
    Database database;
    if (!database.create(bundledDataFolder() / "data.db", Database::Mode::Scratch)) throw Error("data.db is not built");
    return database;
}

inline const Config& gameConfig() {
    static const Config config = [] {
        Config loaded;
        Database database = gameDatabase();
        loadConfig(loaded, database);
        return loaded;
    }();
    return config;
}

}  // namespace qelt::test
