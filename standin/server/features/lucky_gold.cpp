// Lucky gold: when a lord tops up, their alliance gets packets of gold to grab. Each packet holds a pot that a few
// grabs share out; who comes after the last share is too late. The scripted allies grab theirs at once, so a player
// who comes to it finds part of the pot gone and the winners listed.
#include <algorithm>

#include "protocol/events.h"
#include "protocol/pushes.h"
#include "standin/server/alliances.h"
#include "standin/server/lucky_gold.h"
#include "standin/server/refusal.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Count kPot = 600;
constexpr Count kShares = 5;
// How a grab went, as the client tells them apart.
constexpr Long kTooLate = 0, kWon = 1;

// The packets of the world: what is left of each pot, and how many may still grab from it.
constexpr SavedTable kPackets{"luckyPackets", [] { return NetTable::plain({"id", "giver", "gold", "shares"}); }};
constexpr SavedTable kWinners{"luckyWinners", [] {
                                  return NetTable::plain({"packet", "uid", textCol("name", 15), "gold"});
                              }};
// A player's packets still to grab, oldest first.
constexpr SavedTable kWaiting{"luckyGold", [] { return NetTable::plain({"packet"}); }};

Count grabFrom(Server& server, TableRow packet, Player& who) {
    const Count won = luckyShare(packet["gold"], packet["shares"], packet["id"], kShares - packet["shares"]);
    packet.add("gold", -won).add("shares", -1);
    server.world.table(kWinners)
        .append()
        .set("packet", packet["id"])
        .set("uid", who.uid())
        .set("name", who.name())
        .set("gold", won);
    return won;
}

// `giver` tops up: every member of their alliance is given `packets` packets of `shares` shares each.
void shareOut(Player& giver, Count packets, Count shares) {
    Server& server = giver.server;
    const Id alliance = giver.myUnion["unionid"];
    for (Count n = 0; n < packets; ++n) {
        const Id id = server.nextId("luckyPacket");
        TableRow packet = server.world.table(kPackets).append();
        packet.set("id", id).set("giver", giver.uid()).set("gold", kPot).set("shares", shares);
        for (Player* member : membersOf(server, alliance)) {
            if (member == &giver) continue;
            if (!member->isNeighbour()) {
                member->table(kWaiting).append().set("packet", id);
            } else if (packet["shares"] > 0) {
                grabFrom(server, packet, *member);
            }
        }
    }
}

LuckyGold counters(Player& p) {
    const NetTable& waiting = p.table(kWaiting);
    const Count count = waiting.rowCount();
    return {Long(count > 0), count, count > 0 ? waiting.row(1)["packet"] : Long(0)};
}

void grab(Request& r, const LuckyGoldGrabOrder& order) {
    Player& p = r.player;
    NetTable& waiting = p.table(kWaiting);
    require(waiting.removeRow("packet", order.index));

    const TableRow packet = r.server.world.table(kPackets).findRow("id", order.index);
    const bool left = packet && packet["shares"] > 0 && packet["gold"] > 0;
    const Count won = left ? grabFrom(r.server, packet, p) : 0;
    const Count gold = won > 0 ? p.give({GiftKind::Gold, 0, won}) : p.held(Resource::Gold);

    const LuckyGold next = counters(p);
    r.ok(LuckyGoldGrabbed{.packetsLeft = next.count,
                          .nextPacket = next.index,
                          .outcome = won > 0 ? kWon : kTooLate,
                          .won = won,
                          .gold = gold,
                          .packet = order.index});
}

void listWinners(Request& r, const LuckyGoldDetailOrder& order) {
    LuckyGoldWinners answer{.packet = order.packet};
    for (const auto row : r.server.world.table(kWinners)) {
        if (row["packet"] == order.packet) answer.winners.push_back({row.text("name"), row["gold"]});
    }
    r.ok(answer);
}

}  // namespace

// Even shares would make every grab alike: each takes between a third and seven tenths of an even split, by the
// packet and the order of the grab, and the last takes what is left.
Count luckyShare(Count pot, Count sharesLeft, Id packet, Count grabbed) {
    if (pot <= 0 || sharesLeft <= 0) return 0;
    if (sharesLeft == 1) return pot;
    const Count even = pot / sharesLeft;
    const Count share = even * (30 + (packet * 17 + grabbed * 29) % 41) / 100 + even / 2;
    return std::clamp<Count>(share, 1, std::max<Count>(1, pot - (sharesLeft - 1)));
}

void lucky_gold(Server& server) {
    server.on(kLuckyGoldGrab, grab);
    server.on(kLuckyGoldDetail, listWinners);
    // Only a player with packets to grab hears of them; the grab's answer says when the last is gone.
    server.watch(
        Sent::AfterLoad, [](Player& p) { return encode(kLuckyGoldPush, p.uid(), counters(p)); },
        [](Player& p, const Message& message) {
            if (counters(p).count > 0) p.send(message);
        });
    // ally top-up [PACKETS [SHARES]]: the first of the player's allies tops up and shares lucky gold.
    server.command("ally top-up", [](Command& c) {
        Player& player = c.player();
        const Count packets = c.number(1), shares = c.number(kShares);
        const Id alliance = player.myUnion["unionid"];
        if (alliance <= 0) throw std::invalid_argument("ally top-up: the player has no alliance");
        for (Player* member : membersOf(c.server, alliance)) {
            if (member != &player) return shareOut(*member, packets, shares);
        }
        throw std::invalid_argument("ally top-up: the player's alliance has nobody else");
    });
}

}  // namespace qelt::server
