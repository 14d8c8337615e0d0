// The timed offers of the store.
#include "protocol/personal.h"
#include "standin/server/charges.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Keeps each player's timed offers in a saved table and answers the store's list from it, together
// with the top-ups of the configuration. Offers come in through addOffer, from the seed of a grown
// player or from the offer command, and go when a list request finds them expired.
constexpr SavedTable kOffers = kTimedOffers;

constexpr Id kCityGrowthPack = 201;
// The kinds of the store's rows: the top-ups, and the timed offers, which it shows as an event's.
constexpr Long kTopUp = 1, kEventOffer = 4;

// Offers are keyed by id, so adding one again moves its end time and makes no second row.
void addOffer(Player& player, Id offer, Seconds lasts) {
    player.table(kOffers).upsert("id", offer).set("endtime", player.server.now() + lasts);
}

void listOffers(Request& r) {
    NetTable& offers = r.player.table(kOffers);
    // An offer whose end time equals the present second is already over.
    offers.removeRowsIf([&](ConstTableRow offer) { return offer["endtime"] <= r.server.now(); });
    // The types and top-ups set below belong to the answer alone, so they go into a separate
    // table.
    NetTable listed = offers;
    for (auto offer : listed) offer.set("type", kEventOffer);
    for (const ChargeRow& row : r.server.config.cfgCharge) {
        if (row.type == kTopUp) listed.append().set("id", row.id).set("type", kTopUp);
    }
    OffersListed answer{.vip = r.player.myinfo["vip"]};
    for (const auto offer : listed) {
        answer.offers.push_back({offer["id"], offer["type"], offer["typeparam"], offer["endtime"]});
    }
    r.ok(answer);
}

}  // namespace

void offers(Server& server) {
    server.on(kChargeLists, listOffers);
    server.onSeed(City::Grown, [](Player& player) { addOffer(player, kCityGrowthPack, 3 * kDay); });
    server.command("offer", [](Command& command) {
        // The id is read in its own statement because C++ does not fix the order in which call
        // arguments are evaluated.
        const Id offer = command.number();
        addOffer(command.player(), offer, command.number());
    });
}

}  // namespace qelt::server
