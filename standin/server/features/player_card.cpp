// What another player's card asks of its own: an invitation into the alliance, which is only checked. Friendship and
// blocking are the chat's (features/social.cpp).
#include "protocol/social.h"
#include "standin/server/alliances.h"
#include "standin/server/rankings.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr int kNameWidth = 15;
constexpr Code kNoSuchPlayer = 2, kNoRight = 3, kInAlliance = 4;
constexpr Long kLowestInviter = Long(AllianceRank::Elite);

void inviteToAlliance(Request& r, const InviteToAlliance& a) {
    const std::string& name = a.player;
    require(r.player.myUnion["unionid"] > 0 && r.player.myUnion["unionofficial"] >= kLowestInviter, kNoRight);
    Player* invited = nullptr;
    for (Player* each : r.server.players()) {
        if (each->name() == name) invited = each;
    }
    const std::optional<Id> alliance = invited ? invited->myUnion["unionid"] : otherLordsAlliance(r.server, name);
    require(alliance.has_value(), kNoSuchPlayer);
    require(*alliance == 0, kInAlliance);
    r.ok();
}

}  // namespace

void player_card(Server& server) {
    server.on(kInviteToAlliance, inviteToAlliance);
}

}  // namespace qelt::server
