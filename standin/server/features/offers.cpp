// The timed offers of the store.
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr SavedTable kOffers{"offers", [] { return NetTable::plain({"id", "type", "typeparam", "endtime"}); }};

void listOffers(Request& r) {
    NetTable& offers = r.player.table(kOffers);
    offers.removeRowsIf([&](ConstTableRow offer) { return offer["endtime"] <= r.server.now(); });
    r.ok(r.player.myinfo["vip"], Message().addRows(offers).fields());
}

}  // namespace

void offers(Server& server) {
    server.on(0x043, listOffers);
}

}  // namespace qelt::server
