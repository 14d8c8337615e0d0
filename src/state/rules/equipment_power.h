// The power of a piece of equipment, which the server doesn't send.
#pragma once

#include "native/net_table.h"

namespace qelt {

struct Config;

// Of a row of `myArms`: its kind's power plus its gems'. An id that the config lacks counts 0.
Count equipmentPower(const Config& config, ConstTableRow arm);

}  // namespace qelt
