// Reads the config database into a Config. A missing table or a row without its key is diagnosed and skipped.
#pragma once

#include <span>

namespace qelt {

struct Config;
class Database;

// Replaces one table, and what is derived from it.
using ConfigLoader = void (*)(Config& config, Database& database);

// In load order, for a caller that spreads the load over several frames.
std::span<const ConfigLoader> configLoaders();

void loadConfig(Config& config, Database& database);

}  // namespace qelt
