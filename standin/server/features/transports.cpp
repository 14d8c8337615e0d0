// Sending resources to a member of the player's alliance: the goods are taken at once and ride in a march of type 11,
// and what arrives is the amount less the sender's tax. A grown city has an ally's carts on their way to it.
#include "standin/server/transports.h"
#include "protocol/alliance.h"
#include "standin/server/alliances.h"
#include "standin/server/features/fight_bodies.h"
#include "standin/server/server.h"
#include "state/rules/transport.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kTooMuch = 121;  // as in cfg_recode
constexpr Long kOwnTransportNotice = 115, kFriendTransportNotice = 116;
// Beside the goods in its soldier columns, a transport holds who receives them and the tax of its sending.
constexpr const char* kReceiverColumn = kFieldColumn;
constexpr const char* kTaxColumn = kRateColumn;
constexpr const char* kGoodsColumns[]{"b1", "b2", "b3", "b4", "b5"};  // in the order of `kCityResources`
constexpr Long kWhole = 1000;
constexpr Id kMarchQueuesEffect = 2;

TransportTerms termsOf(Server& server, int level) {
    const NetTable row =
        server.db.sql_fetch_rows("select percent, transport from cfg_transport where level = ?", {level});
    require(row.rowCount() == 1);
    return {row.row(1)["percent"], row.row(1)["transport"]};
}

// A player of this server, or a name on the roll of the same alliance, whose city stands where the roll says.
std::optional<int> receiverCity(Player& sender, Id uid) {
    const Id alliance = allianceOf(&sender);
    if (Player* player = sender.server.findPlayer(uid)) {
        if (player == &sender || allianceOf(player) != alliance) return std::nullopt;
        return homeOf(*player);
    }
    for (const auto listed : sender.server.world.table(kRoster)) {
        if (listed["uid"] == uid && listed["unionid"] == alliance && listed["cid"] > 0) return int(listed["cid"]);
    }
    return std::nullopt;
}

March sendGoods(Player& sender, Id receiver, int city, const std::array<Count, 5>& goods, Long tax) {
    const March march = launch(sender, {.type = MarchType::Transport, .target = city});
    for (std::size_t i = 0; i < goods.size(); ++i) march.row.set(kGoodsColumns[i], goods[i]);
    march.row.set(kReceiverColumn, receiver).set(kTaxColumn, tax).set(kSpeedColumn, kTransportSpeed * kWhole);
    const Seconds now = sender.server.now();
    const int home = homeOf(sender);
    setLeg(march, MarchState::Going, home, city, now,
           now + std::max<Seconds>(1, transportSeconds(home, city, Realm(sender).width)));
    return march;
}

void transport(Request& r, const Transport& t) {
    const Id receiver = t.receiver;
    const std::array<Count, 5>& goods = t.amounts;
    Player& p = r.player;
    require(allianceOf(&p) > 0, kNoAlliance);
    const std::optional<int> city = receiverCity(p, receiver);
    require(city.has_value(), code::kNoTarget);
    Count sent = 0, arriving = 0;
    const TransportTerms terms = termsOf(r.server, p.level());
    for (std::size_t i = 0; i < goods.size(); ++i) {
        require(goods[i] >= 0 && goods[i] <= p.held(kCityResources[i]), code::kNoResources);
        sent += goods[i];
        arriving += netOf(goods[i], terms.percent);
    }
    require(sent > 0);
    require(arriving <= terms.capacity, kTooMuch);
    require(p.myTroops.rowCount() < p.effect(kMarchQueuesEffect), code::kNoMarchFree);
    p.charge({.stone = goods[0], .wood = goods[1], .iron = goods[2], .food = goods[3], .silver = goods[4]});
    pushMarch(sendGoods(p, receiver, *city, goods, terms.percent));
    r.ok();
}

// Kestrel's carts, half an hour away.
void seedIncoming(Player& player) {
    for (Player* ally : player.server.players()) {
        if (!ally->isNeighbour() || ally->name() != "Kestrel" || !areAllies(*ally, player)) continue;
        const std::array<Count, 5> goods{0, 24'000, 0, 36'000, 5'000};
        const Long tax = termsOf(player.server, ally->level()).percent;
        const March march = sendGoods(*ally, player.uid(), homeOf(player), goods, tax);
        march.row.set("arrival", player.server.now() + 30 * kMinute);
    }
}

}  // namespace

void deliverGoods(March march) {
    Player& sender = *march.owner;
    const Long tax = march.row[kTaxColumn];
    std::array<Count, 5> arrived{};
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        arrived[i] = netOf(march.row[kGoodsColumns[i]], tax);
        march.row.set(kGoodsColumns[i], 0);
    }
    const auto goods = fmt::format("{}\\{}\\{}\\{}\\{}", arrived[0], arrived[1], arrived[2], arrived[3], arrived[4]);
    Player* receiver = sender.server.findPlayer(march.row[kReceiverColumn]);
    if (receiver) {
        for (std::size_t i = 0; i < arrived.size(); ++i) receiver->add(kCityResources[i], arrived[i]);
        writeNotice(*receiver, kFriendTransportNotice, fmt::format("{}\\{}", sender.name(), goods));
    }
    writeNotice(sender, kOwnTransportNotice, fmt::format("{}\\{}", receiver ? receiver->name() : "", goods));
}

void returnGoods(March march) {
    for (std::size_t i = 0; i < std::size(kGoodsColumns); ++i) {
        march.owner->add(kCityResources[i], march.row[kGoodsColumns[i]]);
        march.row.set(kGoodsColumns[i], 0);
    }
}

void transports(Server& server) {
    server.on(kSendTransport, transport);
    server.onSeed(City::Grown, seedIncoming);
}

}  // namespace qelt::server
