// The alliance shop: the alliance's stock of each item of `cfg_league_shop`, which members of rank 2 and up buy with
// their contribution at the charter's discount, and officers restock from the alliance's funds.
#include "protocol/alliance.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "state/alliance_research.h"
#include "state/rules/alliance_perks.h"

namespace qelt::server {
namespace {

// Besides a rank that is too low, kNoRight also answers a restock of an item whose configured
// value is negative.
constexpr Code kNoAlliance = 26, kNoRight = 28, kNoFunds = 51, kNoPoints = 52, kNoStock = 53;
// These are the lowest values of `unionofficial` that may buy and restock; higher ranks pass too,
// since both checks use >=.
constexpr Long kBuyer = 2, kOfficer = 4;

constexpr AllianceTable kStock{{"allianceShop",
                                [] {
                                    return NetTable::plain({"key", "unionid", "id", "num"});
                                }},
                               100'000};

TableRow stockOf(Server& server, Id alliance, Id item) {
    return allianceRow(server, kStock, alliance, item);
}

Long charterLevel(Player& p) {
    return p.myUnionTecs.findRow("id", alliance_tec::kCharter)["level"];
}

// Every check of a purchase or a restock stands before its first write, so a refused order leaves
// points, funds and stock as they were. `answered` depends on the action: the player's new count
// of the item after a purchase, the amount added after a restock, and 0 for a list.
void shopAction(Request& r, const UnionShopOrder& order) {
    const auto action = order.action;
    const Id item = order.item;
    const Count count = order.count;
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    require(action == UnionShopAction::List || action == UnionShopAction::Buy || action == UnionShopAction::Restock);
    Count answered = 0;
    if (action != UnionShopAction::List) {
        // A negative count would turn the sums below around, adding points and stock on a
        // purchase, so it is refused before any price is worked out.
        require(count > 0 && count <= kShopMaxAmount);
        const NetTable listed =
            r.server.db.sql_fetch_rows("select value, buy from cfg_league_shop where tid = ?", {item});
        require(!listed.empty());
        const TableRow stock = stockOf(r.server, alliance, item);
        if (action == UnionShopAction::Buy) {
            require(p.myUnion["unionofficial"] >= kBuyer, kNoRight);
            require(stock["num"] >= count, kNoStock);
            // The discount applies to the price of one piece, and the result is then multiplied by
            // the count. At 90 points a piece after the discount, 5 pieces need and take 450.
            const Count price = allianceShopPrice(listed.row(1)["buy"], charterDiscount(r.server.db, charterLevel(p)));
            require(p.myUnion["unionpoint"] >= price * count, kNoPoints);
            p.myUnion.set("unionpoint", p.myUnion["unionpoint"] - price * count);
            stock.add("num", -count);
            p.addItem(item, count);
            answered = p.itemCount(item);
        } else {
            // A restock pays the `value` column, without discount, where a purchase pays `buy`.
            // With a value of 300, adding 5 pieces takes 1,500 from the funds.
            const Count price = listed.row(1)["value"];
            require(p.myUnion["unionofficial"] >= kOfficer && price >= 0, kNoRight);
            const TableRow funds = r.server.world.table(kAlliances).findRow("unionid", alliance);
            require(funds["nAllyFunds"] >= price * count, kNoFunds);
            funds.add("nAllyFunds", -price * count);
            stock.add("num", count);
            // The reply below reads the funds from the player's own `myUnion`, so the members are
            // refreshed before it is built.
            for (Player* member : membersOf(r.server, alliance)) refreshAlliance(*member);
            answered = count;
        }
    }
    UnionShopShown shown{action, item, answered, p.myUnion["unionpoint"], p.myUnion["nAllyFunds"]};
    // The stock is read after the order has been carried out, so the reply to a purchase or a
    // restock already shows the new amounts.
    for (const ConstTableRow stock : allianceRows(r.server, kStock, alliance)) {
        shown.rows.push_back({stock["id"], stock["num"], 0});
    }
    r.ok(shown);
}

void seedStock(Server& server) {
    constexpr std::pair<Id, Count> kStocked[]{{1003, 5}, {1004, 0},  {1016, 12}, {1018, 9},  {1026, 30}, {1025, 6},
                                              {1005, 2}, {2001, 40}, {2002, 14}, {2011, 25}, {2021, 18}, {3001, 20},
                                              {3002, 8}, {3003, 3},  {4001, 2},  {4011, 4}};
    // Item 1004 starts at 0, so a purchase of it is refused with kNoStock until an officer
    // restocks it.
    for (const auto& [item, count] : kStocked) stockOf(server, kFriendlyAlliance, item).set("num", count);
}

}  // namespace

void alliance_shop(Server& server) {
    server.on(kUnionShop, shopAction);
    server.onNewWorld(seedStock);
}

}  // namespace qelt::server
