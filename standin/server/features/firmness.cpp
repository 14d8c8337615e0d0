// The city firmness: it grows with the wall, and gold repairs it.
#include "state/rules/firmness.h"

#include "protocol/economy.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Long kRepair = 1;
constexpr Long kFirstLevelPoints = 1000;
constexpr Long kPointsPerLevel = 100;

// The points count as of the stored time, so both are written together.
void setPoints(Player& p, Long points) {
    p.myinfo.set("LastCityFirmnessTime", p.server.now()).set("CityFirmnessByTime", points);
}

// What a new level adds is not damaged.
void followWall(Player& p) {
    const Firmness was = Firmness::of(p.myinfo);
    // A wall of level 5 gives 1000 + 4 * 100 = 1400; levels 0 and 1 both give 1000.
    const Long most = kFirstLevelPoints + kPointsPerLevel * std::max(p.buildLevel(building::Wall) - 1, 0);
    if (most == was.most) return;
    // The missing points stay the same: 700 of 1000 become 1100 of 1400. If the wall shrinks, the
    // result stops at 0.
    setPoints(p, std::max<Long>(was.points(p.server.now()) + most - was.most, 0));
    p.myinfo.set("MaxCityFirmness", most);
}

void queryOrRepair(Request& r, const CityFirmness& a) {
    const Long action = Long(a.action);
    if (action == kRepair) {
        const Firmness damaged = Firmness::of(r.player.myinfo);
        r.player.charge({.gold = damaged.repairPrice(r.server.now())});
        setPoints(r.player, damaged.most);
    }
    // Read again, because a repair has just changed the stored points and time.
    const Firmness now = Firmness::of(r.player.myinfo);
    r.ok(FirmnessState{a.action, r.player.held(Resource::Gold), now.since, now.stored, now.most});
}

}  // namespace

void firmness(Server& server) {
    server.on(kCityFirmness, queryOrRepair);
    server.onSeed(City::Grown, followWall);
    server.onTick(followWall);
    server.command("set firmness", [](Command& c) { setPoints(c.player(), c.number()); });
}

}  // namespace qelt::server
