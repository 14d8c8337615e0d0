// What another player's card asks: a friend invitation, blocking and unblocking, and an invitation into the alliance.
// Invitations are only recorded as sent; the client keeps its blacklist from the answers.
#include "standin/server/alliances.h"
#include "standin/server/rankings.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr int kNameWidth = 15;
constexpr Long kInvite = 1, kBlock = 6, kUnblock = 7;
constexpr Code kNoSuchPlayer = 2, kNoRight = 3, kInAlliance = 4;
constexpr Long kLowestInviter = Long(AllianceRank::Elite);

constexpr Cmd kBlackListChange = 0x1E04;
constexpr Long kListUpdate = 1, kListDelete = 2;

constexpr SavedTable kSentInvitations{"friendInvitations", [] { return NetTable::plain({"uid"}); }};

bool exists(Server& server, Id uid) {
    return server.findPlayer(uid) != nullptr || describesOtherLord(server, uid);
}

void friendSetting(Request& r) {
    const Long action = r.getLong();
    const int count = r.getCount();
    std::vector<Id> uids;
    for (int n = 0; n < count; ++n) uids.push_back(r.getLong());
    require(action == kInvite || action == kBlock || action == kUnblock);
    for (const Id uid : uids) require(uid != r.player.uid() && exists(r.server, uid), kNoSuchPlayer);
    if (action == kInvite) {
        for (const Id uid : uids) r.player.table(kSentInvitations).upsert("uid", uid);
    } else {
        // The blacklist changes before the answer comes, so that the answer finds it changed.
        Message change(kBlackListChange, code::kOk, action == kBlock ? kListUpdate : kListDelete, 0, 1,
                       Long(uids.size()));
        for (const Id uid : uids) {
            Player* who = r.server.findPlayer(uid);
            change.add(uid).addString(who ? who->name() : "", kNameWidth).add(0, 0).addString("", kNameWidth);
            change.addString("", 3).add(0, 0).addString("", 31).add(0, 0);
        }
        r.player.send(change);
    }
    r.ok(action, Long(uids.size()), uids);
}

void inviteToAlliance(Request& r) {
    const std::string name = r.getString(kNameWidth);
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
    server.on(0xF03, friendSetting);
    server.on(0x116, inviteToAlliance);
}

}  // namespace qelt::server
