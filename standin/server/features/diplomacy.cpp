// The relations that an alliance's leader and deputies set towards other alliances: friends, neutral or enemies.
// The alliances' ranking lists them by relation.
#include "protocol/alliance.h"
#include "standin/server/alliances.h"
#include "standin/server/joining.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kNoRight = 28;
constexpr Long kDiplomat = 5;
constexpr Long kNeutral = 0, kFriends = 3, kEnemies = 4;

void setRelation(Request& r, const AllyRelation& a) {
    const Id other = a.alliance;
    const Long wanted = Long(a.relation);
    Player& p = r.player;
    const Id mine = p.myUnion["unionid"];
    require(mine > 0, kNoAlliance);
    require(p.myUnion["unionofficial"] >= kDiplomat, kNoRight);
    require(wanted == kNeutral || wanted == kFriends || wanted == kEnemies);
    require(other != mine && r.server.world.table(kAlliances).findRow("unionid", other));
    allianceRelation(r.server, mine, other) = wanted;
    r.ok(AllyRelation{other, a.relation});
}

}  // namespace

void diplomacy(Server& server) {
    server.on(kAllyRelation, setRelation);
}

}  // namespace qelt::server
