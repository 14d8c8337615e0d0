// The trading post: six offers at a discount, each bought once, and a new draw for gold up to ten times a day.
#include "protocol/economy.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Handles the trading post's one request, which asks for the offers, buys one of them or pays to
// replace them all. The offers and the day's refresh count are saved with the player, so they last
// between requests. A request first brings the daily count up to date and draws offers if there
// are none, then acts, and then answers with the whole table. A new day restores the refreshes but
// leaves the offers standing.
constexpr Long kQuery = 0, kBuy = 1, kRefresh = 9;
constexpr Long kSold = 1;
constexpr int kOffers = 6;
constexpr Long kRefreshesADay = 10;
constexpr Code kNoneLeft = 29;
// 125 takes an eighth off, and 0 keeps the full price.
constexpr Long kSales[]{0, 125, 200, 300, 500};  // in thousandths

constexpr SavedTable kOffersTable{"exchangeOffers", [] {
                                      return NetTable::plain({"slot", "state", "buytype", "buyId", "buycount",
                                                              "needtype", "needId", "needcount", "nowprace", "sale"});
                                  }};

// A draw of the priced items, in slot order.
void draw(Player& p) {
    NetTable& offers = p.table(kOffersTable);
    // Starting from the empty declaration also drops the sold marks.
    offers = kOffersTable.declare();
    std::vector<const PropRow*> priced;
    for (const PropRow& item : p.server.config.cfgProp) {
        if (item.value > 0) priced.push_back(&item);
    }
    // Without a priced item the index range below would be 0 to -1. The table stays empty, so the
    // next request tries again.
    if (priced.empty()) return;
    for (int slot = 1; slot <= kOffers; ++slot) {
        // Slots are drawn independently, so one item can fill several of them.
        const PropRow& item = *priced[p.server.random.between(0, int(priced.size()) - 1)];
        const Long count = p.server.random.between(1, 5);
        const Long sale = kSales[p.server.random.between(0, int(std::size(kSales)) - 1)];
        const Long price = item.value * count;
        // The full price goes in needcount and the charge in nowprace. Value 30, count 3 and sale
        // 125 give 90 and 90 * 875 / 1000 = 78, rounded down. The floor of 1 matters for a price
        // of 1 at half off, which would round to 0.
        offers.append()
            .set("slot", slot)
            .set("state", 0)
            .set("buytype", int(GiftKind::Item))
            .set("buyId", item.id)
            .set("buycount", count)
            .set("needtype", int(GiftKind::Gold))
            .set("needId", 0)
            .set("needcount", price)
            .set("nowprace", std::max<Long>(1, price * (1000 - sale) / 1000))
            .set("sale", sale);
    }
}

// Returns a reference to the saved number, so the caller's decrement is kept. The count refills
// when the clock enters another whole day.
Long& refreshesLeft(Player& p) {
    Long& day = p.number("exchangeDay");
    Long& left = p.number("exchangeLeft");
    if (day != p.server.now() / kDay) {
        day = p.server.now() / kDay;
        left = kRefreshesADay;
    }
    return left;
}

// Costs 20 for the day's first refresh and 200 for the tenth. With none left it yields 220, which
// is reported but cannot be charged.
Count refreshPrice(Long left) {
    return 20 * (kRefreshesADay - left + 1);
}

void exchange(Request& r, const Exchange& a) {
    Player& p = r.player;
    const Long action = Long(a.action), slot = a.slot;
    Long& left = refreshesLeft(p);
    if (p.table(kOffersTable).empty()) draw(p);
    Gift bought{};
    if (action == kBuy) {
        const TableRow offer = p.table(kOffersTable).findRow("slot", slot);
        require(offer && offer["state"] != kSold);
        p.charge({.gold = offer["nowprace"]});
        bought = {offer.as<GiftKind>("buytype"), int(offer["buyId"]), offer["buycount"]};
        p.give(bought);
        offer.set("state", kSold);
    } else if (action == kRefresh) {
        require(left > 0, kNoneLeft);
        // The price depends on the count before this refresh, so the charge comes ahead of the
        // decrement.
        p.charge({.gold = refreshPrice(left)});
        --left;
        draw(p);
    } else {
        require(action == kQuery);
    }
    ExchangeDone done{.type = a.action,
                      .slot = slot,
                      .left = left,
                      .needGold = refreshPrice(left),
                      .ttype = Long(bought.kind),
                      .tid = bought.id,
                      .getcount = bought.count,
                      .held = p.itemCount(bought.id),
                      .gold = p.held(Resource::Gold)};
    for (const auto o : p.table(kOffersTable)) {
        done.offers.push_back({o["slot"], o["state"], o["buytype"], o["buyId"], o["buycount"], o["needtype"],
                               o["needId"], o["needcount"], o["nowprace"], o["sale"]});
    }
    r.ok(done);
}

}  // namespace

void trading(Server& server) {
    server.on(kExchange, exchange);
}

}  // namespace qelt::server
