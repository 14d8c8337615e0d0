// The townsfolk, who wander from waypoint to waypoint. `dd.myCityEffects` remembers where each last stood.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "native/net_table.h"

namespace qelt {

class CityWalkers : public Node {
public:
    CityWalkers();

    // Every second: starts one figure that waits and whose condition holds.
    void checkCityEffects();

private:
    // A way out of a waypoint, as the config has it.
    struct Leg {
        Long end;
        Long face;
        Long time;
    };

    static void onInitEffects();
    void dealCityEffect(TableRow figure);
    void walk(Node& sprite) const;
    std::optional<Vec2> waypoint(Long id) const;
    void chooseLeg(TableRow figure) const;

    // Read once: a figure takes a leg every few seconds, and a query each time would stall those frames.
    std::unordered_map<Long, Vec2> _waypoints;
    std::unordered_map<Long, std::vector<Leg>> _legs;
};

}  // namespace qelt
