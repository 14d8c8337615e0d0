// The tower event's mall: items sold for gold, less what the player's coupons cover.
#include "standin/server/features/mall.h"
#include "protocol/economy.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"
#include "state/rules/purchases.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kShowNewest = 1;
constexpr Id kCoupon = 1255;
constexpr Count kCouponGold = 10;
constexpr Long kHalfPrice = 500;  // in thousandths off

constexpr SavedTable kMall{"eventMall", tables::myEvtMall};

// The client adds what a push carries to the offers it has, so a push carries only new ones.
void pushOffer(Player& p, ConstTableRow offer) {
    NetTable rows = tables::myEvtMall();
    rows.append().assign(offer);
    p.send(Message(kMallPush, p.uid(), kShowNewest).addRows(rows));
}

void buyFromMall(Request& r, const MallBuy& a) {
    const Id offer = a.offer;
    Player& p = r.player;
    NetTable& mall = p.table(kMall);
    const ConstTableRow row = mall.findRow("id", offer);
    require(row && row["latetime"] > r.server.now());
    const Count coupons = usableCoupons(row["xian"], p.itemCount(kCoupon));
    p.charge({.gold = row["xian"] - coupons * kCouponGold, .item = coupons > 0 ? kCoupon : 0, .itemCount = coupons});
    for (const Gift& gift : giftPack(row.text("jiang"))) p.give(gift);
    mall.removeRow("id", offer);
    r.ok(MallBought{.offer = offer, .gold = p.held(Resource::Gold), .coupon = {int(kCoupon), p.itemCount(kCoupon)}});
}

// mall ITEM COUNT PRICE [SECONDS]: a new offer of so many of that item, shown at once.
void mallCommand(Command& command) {
    Player& p = command.player();
    const Id item = command.number();
    const Count count = command.number();
    const Count price = command.number();
    offerInMall(p, item, count, price, command.number(kHour));
}

}  // namespace

void offerInMall(Player& p, Id item, Count count, Count price, Seconds lasts) {
    const PropRow* prop = p.server.config.cfgProp.find(item);
    require(prop != nullptr);
    const TableRow offer = p.table(kMall)
                               .append()
                               .set("id", p.server.nextId("mallOffer"))
                               .set("latetime", p.server.now() + lasts)
                               .set("yuan", price * 2)
                               .set("xian", price)
                               .set("zhe", kHalfPrice)
                               .set("name", prop->name)
                               .set("jiang", fmt::format("1^{}^{}", item, count));
    pushOffer(p, offer);
}

void mall(Server& server) {
    server.on(kMallBuy, buyFromMall);
    server.command("mall", mallCommand);
}

}  // namespace qelt::server
