// VIP passes, which start or lengthen the extra effects and with them the second builder, and the rating event.
#include "protocol/personal.h"
#include "protocol/pushes.h"
#include "protocol/social.h"
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr int kPassItems = 31;
constexpr Code kRatedBefore = 234;
constexpr Long kFiveStars = 5;
constexpr int kRatingLevel = 5;
constexpr const char* kRatingReward = "7^0^200";

// A pass that the player lacks is bought with gold.
void activate(Request& r, const VipActivation& a) {
    const Id item = a.item;
    Player& p = r.player;
    const PropRow* prop = r.server.config.cfgProp.find(item);
    require(prop && prop->showtype == kPassItems);
    const auto seconds = r.server.db.fetchLong("select seconds from cfg_props where id = ?", {item});
    require(seconds && *seconds > 0);
    if (p.itemCount(item) > 0) {
        p.charge({.item = item, .itemCount = 1});
    } else {
        require(prop->value > 0, code::kNoItem);
        p.charge({.gold = prop->value});
    }

    const TableRow period = lengthenVipPeriod(p, *seconds);
    r.ok(Message().addRow(period).fields(), p.held(Resource::Gold), item, p.itemCount(item));
}

// For all players: the push is addressed to nobody in particular.
void announceRating(Player& p) {
    if (p.number("rated") != 0) return;
    const Seconds start = p.server.dayStart();
    p.send(encode(kRatingPush, 0, {start, start + 30 * kDay, kRatingLevel, kRatingReward, start, start + 30 * kDay}));
}

void rate(Request& r, const Rating& a) {
    const Long stars = a.stars;
    require(stars == kFiveStars);
    require(r.player.number("rated") == 0, kRatedBefore);
    r.player.number("rated") = 1;
    for (const Gift& gift : giftPack(kRatingReward)) r.player.give(gift);
    r.ok();
}

}  // namespace

TableRow lengthenVipPeriod(Player& player, Seconds seconds) {
    const Seconds now = player.server.now();
    TableRow period = player.mylists.upsert("type", queue::Vip);
    if (period["end"] <= now) period.set("start", now).set("end", now);
    period.add("end", seconds);
    return period;
}

void vip(Server& server) {
    server.on(kVipActivation, activate);
    server.on(kRating, rate);
    server.onLogin(announceRating);
}

}  // namespace qelt::server
