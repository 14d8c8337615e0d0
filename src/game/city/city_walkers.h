// The townsfolk, who wander from waypoint to waypoint. `dd.myCityEffects` remembers where each last stood.
#pragma once

#include "engine/scene/node.h"
#include "native/net_table.h"

namespace qelt {

class CityWalkers : public Node {
public:
    CityWalkers();

    // Every second: starts one figure that waits and whose condition holds.
    void checkCityEffects();

private:
    static void onInitEffects();
    void dealCityEffect(TableRow figure);
    static void walk(Node& sprite);
};

}  // namespace qelt
