// The cross-server battlefield: one room is announced, for which Dawn Watch has signed up, and entering it gives the
// player a place there.
#include "protocol/activities.h"
#include "protocol/pushes.h"
#include "standin/server/alliances.h"
#include "standin/server/world/campaign.h"

namespace qelt::server {
namespace {

constexpr Long kRoom = 1;
constexpr Seconds kStartsAfter = 10 * 60;  // from the world's first day
constexpr Seconds kLasts = 2 * 3600;
constexpr Long kRunning = 1;
constexpr CellXY kBesideTheCentre{96, 96};

// The first call fixes the start, ten minutes ahead, and stores it in the world. Later calls
// return the same time, so the announcement and the check on entry agree. Zero means not yet
// chosen.
Seconds startOf(Server& server) {
    Long& start = server.world.number("battlefieldStart");
    if (start == 0) start = server.now() + kStartsAfter;
    return start;
}

Message announce(Player& player) {
    NetTable rooms = tables::KFRoomInfo();
    const Seconds start = startOf(player.server);
    rooms.append()
        .set("roomid", kRoom)
        .set("startime", start)
        .set("endtime", start + kLasts)
        .set("state", kRunning)
        .set("isin", allianceOf(&player) == kFriendlyAlliance ? 1 : 0)
        .set("server1", kServerId);
    return Message(kRoomPush, player.uid(), 0).addZeros(8).addRows(rooms);
}

void enter(Request& r, const BattleRoom& a) {
    const Long room = a.room;
    const Seconds start = startOf(r.server);
    require(room == kRoom && allianceOf(&r.player) == kFriendlyAlliance, code::kNoTarget);
    // The end is excluded: a start first asked for at time 1,000 is 1,600, and entry is possible
    // from then until just before 8,800.
    require(r.server.now() >= start && r.server.now() < start + kLasts, code::kNoTarget);
    require(r.player.myTroops.empty(), code::kTroopsOutside);
    // The home cell is saved before `room` and `cid` change, and only from outside. A second entry
    // would otherwise overwrite it with a cell of the battlefield.
    if (!Realm(r.player).inRoom) r.player.number("homeCell") = homeOf(r.player);
    r.player.number("room") = room;
    // The realm is made only after `room` is set, so that the search for a cell runs on the
    // battlefield's map.
    const Realm realm(r.player);
    // The city is taken off its old cell before the search, so that its own position can't count
    // as an occupied one.
    r.player.mycity.set("cid", 0);
    r.player.mycity.set("cid", realm.nearestFreeCell(kBesideTheCentre));
    r.ok(RoomEntered{room}, r.player.mycity["cid"]);
}

}  // namespace

void battlefield(Server& server) {
    server.on(kEnterRoom, enter);
    server.watch(Sent::AfterLoad, announce);
}

}  // namespace qelt::server
