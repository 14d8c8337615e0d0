// The map as one player is told of it: the pushes that describe a cell, a march, a site and a whole area.
#pragma once

#include <set>

#include "protocol/world.h"
#include "standin/server/world/realm.h"

namespace qelt::server {

// What shows on a cell: a city, else a field, else a camp, else an NPC or a fort.
struct Sight {
    int cid = 0;
    CellType type = CellType::Empty;
    Player* owner = nullptr;  // or occupant
    Spot spot = {};
    Long avatar = 0;
    Long baseInfo = 0;  // of a city
};

Sight sightOf(Player& viewer, int cid);
std::set<int> areasCrossed(March march);

// The second field of each of these is its reason.
Message cellPush(Player& viewer, const Sight& sight);  // without a command for an empty cell or a fort
Message marchPush(Player& viewer, March march, int area);
Message strongholdPush(Player& viewer, const Site& site);
Message towerPush(Player& viewer, int cid);
Message asRemoval(const Message& push);

std::vector<Sight> sightsIn(Player& viewer, int area);  // but for the empty cells
std::vector<int> towersIn(const Realm& realm, int area);
Message areaPush(Player& viewer, int area, const std::vector<Sight>& sights);

// Its state, end, alliance, tag, name and badge, as every message about a site has them.
HoldSighting holdSighting(Server& server, const SiteHold& hold);

}  // namespace qelt::server
