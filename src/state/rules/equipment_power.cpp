/*
 * Adds up the config's power for a piece's kind and for the gems in its four sockets, afresh on
 * each call and without changing the row.
 */
#include "state/rules/equipment_power.h"

#include "state/config/army_rows.h"
#include "state/config/config.h"

namespace qelt {

Count equipmentPower(const Config& config, ConstTableRow arm) {
    const ArmRow* kind = config.cfgArms.find(arm.as<int>("aid"));
    Count power = kind ? kind->power : 0;
    for (const char* socket : {"gem1", "gem2", "gem3", "gem4"}) {
        const GemRow* gem = arm[socket] > 0 ? config.cfgGems.find(arm.as<int>(socket)) : nullptr;
        if (gem) power += gem->power;
    }
    return power;
}

}  // namespace qelt
