// Joining an alliance, which takes an applicant at once unless it keeps applications waiting, and its list of help
// requests.
#include "protocol/alliance.h"
#include "protocol/alliance_membership.h"
#include "standin/server/alliances.h"
#include "standin/server/joining.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Long kApply = 1, kWithdraw = 2;
constexpr Code kNoSuchRequest = 41;  // as in cfg_recode
constexpr Long kJoinedEvent = 3;

void apply(Request& r, const AllyApply& a) {
    const Long action = Long(a.action);
    const Id alliance = a.alliance;
    Player& player = r.player;
    if (action == kWithdraw) {
        require(withdrawApplication(player, alliance), kNoSuchRequest);
        return r.ok(AllyApplied{a.action, alliance, 0, joinRequests(player, true), joinRequests(player, false)});
    }
    require(action == kApply && player.myUnion["unionid"] == 0);
    require(r.server.world.table(kAlliances).findRow("unionid", alliance));
    if (applicationWaits(player, alliance)) {
        return r.ok(AllyApplied{a.action, alliance, 0, joinRequests(player, true), joinRequests(player, false)});
    }
    joinedAlliance(player);
    joinAlliance(player, alliance, AllianceRank::Recruit);
    r.ok(AllyApplied{a.action, alliance, 1, 0, 0});
    player.send(player.userEvent(UserEvent::Alliance, {kJoinedEvent, alliance, Long(AllianceRank::Recruit)}));
}

void listHelp(Request& r) {
    Message lists;
    addHelpRequests(lists, r.player);
    r.ok(lists.fields());
}

}  // namespace

void membership(Server& server) {
    server.on(kAllyApply, apply);
    server.on(kAllyHelpLists, listHelp);
    // join alliance ID: the player is taken in as a recruit, and told at once.
    server.command("join alliance", [](Command& c) {
        Player& player = c.player();
        const Id alliance = c.number();
        joinedAlliance(player);
        joinAlliance(player, alliance, AllianceRank::Recruit);
        player.send(player.userEvent(UserEvent::Alliance, {kJoinedEvent, alliance, Long(AllianceRank::Recruit)}));
    });
}

}  // namespace qelt::server
