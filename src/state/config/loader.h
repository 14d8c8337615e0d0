// Reads the config database into a Config. A missing table or a row without its key is diagnosed and skipped.
#pragma once

#include <span>

namespace qelt {

struct Config;
class Database;

// Replaces one table, and what is derived from it.
struct ConfigLoader {
    void (*load)(Config& config, Database& database);
    const char* logLine = nullptr;  // for the client's debug log
};

// In load order, for a caller that spreads the load over several frames.
std::span<const ConfigLoader> configLoaders();

void loadConfig(Config& config, Database& database);

}  // namespace qelt
