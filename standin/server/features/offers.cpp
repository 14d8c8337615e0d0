// The timed offers of the store.
#include "standin/server/server.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr SavedTable kOffers{"offers", [] { return NetTable::plain({"id", "type", "typeparam", "endtime"}); }};

constexpr Id kCityGrowthPack = 201;

void addOffer(Player& player, Id offer, Seconds lasts) {
    player.table(kOffers).upsert("id", offer).set("endtime", player.server.now() + lasts);
}

void listOffers(Request& r) {
    NetTable& offers = r.player.table(kOffers);
    offers.removeRowsIf([&](ConstTableRow offer) { return offer["endtime"] <= r.server.now(); });
    r.ok(r.player.myinfo["vip"], Message().addRows(offers).fields());
}

}  // namespace

void offers(Server& server) {
    server.on(0x043, listOffers);
    server.onSeed(City::Grown, [](Player& player) { addOffer(player, kCityGrowthPack, 3 * kDay); });
    server.command("offer", [](Command& command) {
        const Id offer = command.number();
        addOffer(command.player(), offer, command.number());
    });
}

}  // namespace qelt::server
