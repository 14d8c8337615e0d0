// The command line of the game.
#pragma once

#include <string>

#include "app/client.h"

namespace qelt {

struct Options {
    ClientSetup client;
    bool grownCity = false;
    bool ownServer = true;  // false: `client.service` names somebody else's
    int windowWidth = 540;  // the window's first size, whose shape is the phone's screen
    int windowHeight = 960;
};

// Throws at a bad option.
Options parseOptions(int argc, char** argv);

}  // namespace qelt
