// The command line of the game.
#pragma once

#include <string>

#include "app/client.h"

namespace qelt {

struct Options {
    ClientSetup client;
    bool grownCity = false;
    bool ownServer = true;  // false: `client.service` names somebody else's
};

// Throws at a bad option.
Options parseOptions(int argc, char** argv);

}  // namespace qelt
