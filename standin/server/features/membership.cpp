// Joining an alliance, which takes every applicant at once, and its list of help requests.
#include "standin/server/alliances.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Long kApply = 1;
constexpr Long kJoinedEvent = 3;

void apply(Request& r) {
    const Long action = r.getLong();
    const Id alliance = r.getLong();
    Player& player = r.player;
    require(action == kApply && player.myUnion["unionid"] == 0);
    require(r.server.world.table(kAlliances).findRow("unionid", alliance));
    joinAlliance(player, alliance, AllianceRank::Recruit);
    r.ok(action, alliance, true, 0, 0);
    player.send(player.userEvent(UserEvent::Alliance, {kJoinedEvent, alliance, Long(AllianceRank::Recruit)}));
}

void listHelp(Request& r) {
    Message lists;
    addHelpRequests(lists, r.player);
    r.ok(lists.fields());
}

}  // namespace

void membership(Server& server) {
    server.on(0x122, apply);
    server.on(0x016, listHelp);
}

}  // namespace qelt::server
