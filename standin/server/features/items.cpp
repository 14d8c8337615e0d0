// Buying and using items. What an item does is in its row of cfg_props.
#include "protocol/economy.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/user_event.h"

namespace qelt::server {
namespace {

constexpr Id kEnergyDrink = 1025;
constexpr Count kMostAtOnce = 9999;
constexpr Long kDropFromItem = 2;
constexpr Long kHeroExperience = 19;  // the showtype of experience items
constexpr Long kPassItems = 31;       // and of VIP passes

Count priceOf(Server& server, Id item, Count count) {
    const PropRow* prop = server.config.cfgProp.find(item);
    require(prop && prop->value > 0);
    const auto offer = server.mallPrices.findRow("id", item);
    return count * (offer ? offer["price"] : prop->value);
}

Count checkedCount(Count count) {
    require(count >= 1 && count <= kMostAtOnce);
    return count;
}

void buy(Request& r, const BuyProp& a) {
    const Id item = a.item;
    const Count count = checkedCount(a.count);
    r.player.charge({.gold = priceOf(r.server, item, count)});
    r.player.addItem(item, count);
    r.ok(PropBought{int(item), count, r.player.itemCount(item), r.player.held(Resource::Gold)});
}

// A chest shows what it held; a bundle of one resource just adds to it.
void giveRewards(Player& player, std::vector<Gift> gifts, Count count) {
    for (Gift& gift : gifts) gift.count *= count;
    if (gifts.size() > 1) return player.grant(gifts, kDropFromItem);
    for (const Gift& gift : gifts) player.give(gift);
}

// From the bag a VIP pass starts or lengthens the period as the VIP screen's button does; the queue push tells of it.
void usePass(Request& r, Id item, Count count, Seconds seconds) {
    Player& player = r.player;
    require(seconds > 0 && player.itemCount(item) >= count, code::kNoItem);
    player.charge({.item = item, .itemCount = count});
    const TableRow period = lengthenVipPeriod(player, seconds * count);
    r.ok(PropUsed{{int(item), player.itemCount(item)}, 0, player.held(Resource::Gold)});
    pushQueue(player, period);
}

void use(Request& r, const UseProp& a) {
    const Id item = a.item;
    const Count count = checkedCount(a.count);
    const bool buysMissing = a.source == ItemSource::Buy;
    const Id hero = a.hero;
    Player& player = r.player;
    const NetTable does = r.server.db.sql_fetch_rows("select * from cfg_props where id = ?", {item});
    if (!does.empty() && does["showtype"] == kPassItems) return usePass(r, item, count, does["seconds"]);
    const bool experience = !does.empty() && does["showtype"] == kHeroExperience;
    require(!does.empty() &&
            (!does.text("reward").empty() || does["effect"] > 0 || item == kEnergyDrink || experience));
    require(!experience || player.heros.findRow("hid", hero));

    const Count missing = buysMissing ? std::max<Count>(count - player.itemCount(item), 0) : 0;
    player.charge(
        {.gold = missing > 0 ? priceOf(r.server, item, missing) : 0, .item = item, .itemCount = count - missing});
    if (experience) player.addHeroExperience(hero, does["amount"] * count);
    r.ok(PropUsed{{int(item), player.itemCount(item)}, 0, player.held(Resource::Gold)});

    giveRewards(player, giftPack(does.text("reward")), count);
    if (does["effect"] > 0) player.addBoost(does["effect"], does["amount"], does["seconds"] * count);
    if (item == kEnergyDrink) player.myinfo.add("NowActive", does["amount"] * count);
}

}  // namespace

void items(Server& server) {
    server.on(kBuyProp, buy);
    server.on(kUseProp, use);
}

}  // namespace qelt::server
