// The alliance's gift boxes: a member opens one before it runs out and gets what its kind holds, with some gold, and
// the alliance's gift level gains the kind's points; opened and expired boxes may be thrown away.
#include "protocol/alliance.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "state/config/world_rows.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kBoxGone = 56, kBoxUnopened = 57;
constexpr Long kOpen = 1, kDelete = 2;
constexpr Count kLevelStep = 500;  // each gift level wants so many more points than the one before

struct Content {
    GiftKind kind;
    Id id;
    Count count;
    Count gold;
};

// What a box of each kind holds.
Content contentOf(Id kind) {
    switch (kind) {
        case 1: return {GiftKind::Wood, 0, 5'000, 5};
        case 2: return {GiftKind::Item, 3'001, 3, 10};
        case 3: return {GiftKind::UnionContribution, 0, 200, 20};
        case 4: return {GiftKind::UnionShop, 1'016, 2, 50};
        default: return {GiftKind::Silver, 0, 20'000, 100};
    }
}

void addGiftPoints(TableRow alliance, Count points) {
    alliance.add("boxexp", points);
    while (alliance["boxtotal"] > 0 && alliance["boxexp"] >= alliance["boxtotal"]) {
        alliance.add("boxexp", -alliance["boxtotal"]).add("boxlevel", 1).add("boxtotal", kLevelStep);
    }
}

void giftAction(Request& r, const GiftBoxOrder& order) {
    const Long action = Long(order.action);
    const Id id = order.box;
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    require(action == kOpen || action == kDelete);
    const TableRow box = p.myUnionGifts.findRow("id", id);
    require(box, kBoxGone);
    const bool opened = box["start"] != 0, expired = box["endtime"] <= r.server.now();
    Message tail;
    if (action == kOpen) {
        require(!opened && !expired, kBoxGone);
        const Content content = contentOf(box["tid"]);
        const Gift gift{content.kind == GiftKind::UnionShop ? GiftKind::Item : content.kind, int(content.id),
                        content.count};
        p.give(gift);
        p.add(Resource::Gold, content.gold);
        box.set("start", r.server.now()).set("type", content.kind).set("dropid", content.id);
        box.set("count", content.count).set("gold", content.gold);
        const auto* kind = r.server.config.cfgUnionGift.find(int(box["tid"]));
        addGiftPoints(r.server.world.table(kAlliances).findRow("unionid", alliance), kind ? kind->giftexp : 0);
        for (Player* member : membersOf(r.server, alliance)) refreshAlliance(*member);
        tail.add(box["start"], box["type"], box["dropid"], box["count"], box["gold"], p.held(Resource::Gold));
    } else {
        require(opened || expired, kBoxUnopened);
        p.myUnionGifts.removeRow("id", id);
    }
    const auto& u = p.myUnion;
    r.ok(action, id, u["boxlevel"], u["boxexp"], u["boxtotal"], tail.fields());
}

// A grown city has opened one box already.
void seedPlayer(Player& p) {
    const Seconds now = p.server.now();
    const Content content = contentOf(3);
    p.myUnionGifts.append()
        .set("id", p.server.nextId("unionGift"))
        .set("tid", 3)
        .set("endtime", now + 3'600)
        .set("start", now - 600)
        .set("type", content.kind)
        .set("count", content.count)
        .set("gold", content.gold);
}

// server alliance box KIND SECONDS: a box of that kind that runs out so long from now, as an ally's purchase brings
// one; the player is told at once.
void boxCommand(Command& c) {
    Player& p = c.player();
    const Id kind = c.number();
    const Seconds left = c.number();
    const TableRow box = p.myUnionGifts.append()
                             .set("id", c.server.nextId("unionGift"))
                             .set("tid", kind)
                             .set("endtime", c.server.now() + left);
    const auto& u = p.myUnion;
    p.send(
        p.userEvent(UserEvent::GiftBox, {box["id"], kind, box["endtime"], u["boxlevel"], u["boxexp"], u["boxtotal"]}));
}

}  // namespace

void alliance_gifts(Server& server) {
    server.on(kGiftBox, giftAction);
    server.onSeed(City::Grown, seedPlayer);
    server.command("alliance box", boxCommand);
}

}  // namespace qelt::server
