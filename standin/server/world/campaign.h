// Marches on the server's clock: out, arrival, gathering or a fight, and home. A march is a row of `myTroops`.
#pragma once

#include "standin/server/world/realm.h"
#include "state/action_codes.h"
#include "state/rules/march.h"

namespace qelt::server {

// What the spare columns of a march hold. The client reads the first.
inline constexpr const char* kFieldColumn = "param1";  // the field's id in `cfgWorldRes`, or who receives goods
inline constexpr const char* kSpeedColumn = "param2";
inline constexpr const char* kRateColumn = "param3";   // gathered in an hour, or the tax on goods
inline constexpr const char* kRallyColumn = "param4";  // the march that leads its rally

struct Orders {
    MarchType type = MarchType::ToCell;
    int target = 0;
    Army army = {};
    Id hero = 0;
    bool withAlchemist = false;
};

// Takes the soldiers out of the city. It checks nothing and tells the owner nothing.
March launch(Player& player, const Orders& orders);
March assembleRally(Player& leader, const Orders& orders, Seconds wait);
void setLeg(March march, MarchState state, int from, int to, Seconds start, Seconds arrival);
void pushMarch(March march);  // to its owner
// The leading march of the alliance's garrison in that stronghold: a rally that took it and stayed.
March garrisonAt(const Realm& realm, int cid, Id alliance);
// From wherever it is at that time, with what it has gathered. A rally turns back with its leader.
void sendHome(March march, Seconds when);
// Plays every arrival up to now, in the order of their times.
void advanceMarches(Server& server);

Army armyOf(March march);
Army garrisonOf(Player& player);  // the soldiers at home that can march
Count carryOf(March march, const Spot& field);
Count gatheredBy(March march, Seconds when);
std::vector<March> partyOf(March march);              // those of its rally that are with it, or just itself
Count reinforcementsAt(const Realm& realm, int cid);  // there or on their way
Count reinforcementRoom(Player& host);
void addCargo(March march, Resource resource, Count amount);

}  // namespace qelt::server
