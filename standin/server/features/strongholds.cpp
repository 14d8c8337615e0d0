// Who holds a stronghold and with what, and the two stores that a stronghold in its protection opens to the
// alliance that holds it, paid in alliance contribution.
#include <algorithm>

#include "protocol/activities.h"
#include "standin/server/alliances.h"
#include "standin/server/world/campaign.h"
#include "standin/server/world/sights.h"
#include "state/config/world_rows.h"

namespace qelt::server {
namespace {

// Shows a stronghold's holder and garrison, and runs its item store and its mine store. Each store
// order goes through storeOf, which finds the site and checks the shopper, then buys if the
// operation is 1, and in either case answers with the store as it now stands. Purchases and
// cooldowns are saved with the player under keys made by keyOf, and pay takes the price from his
// contribution. The time since when a site is held belongs to the world, shared by all players.
constexpr Count kGarrisonRoom = 200'000;
constexpr Count kPowerPerSoldier = 6;
constexpr Seconds kHeldBeforeLogin = 25 * 3600;  // the seeded holders have held theirs so long
constexpr Seconds kMineCooldown = 24 * 3600;
constexpr Seconds kItemCooldown = 8 * 3600;
constexpr Count kStock = 3;
constexpr int kFieldLevel = 5;
constexpr Seconds kFieldLasts = 24 * 3600;

// What a row of each store gives: an item, or a field of that kind of resource.
constexpr std::array<Id, 3> kStoreItems{1001, 1044, 1061};
constexpr std::array<int, 4> kMineKinds{4, 2, 1, 3};  // wheat, forest, oil, scrap

// A player's purchases, by store (1 items, 2 mines) and stronghold.
constexpr SavedTable kBought{"strongholdBuys", [] { return NetTable::plain({"key", "count"}); }};
constexpr SavedTable kCooldowns{"strongholdCooldowns", [] { return NetTable::plain({"key", "until"}); }};

const Site& strongholdOf(Request& r, Id id) {
    const Sites sites = strongholdSites(Realm(r.player).inRoom);
    const auto site = std::ranges::find(sites, id, &Site::id);
    require(site != sites.end(), code::kNoTarget);
    return *site;
}

Seconds heldSince(Server& server, const Site& site) {
    Long& since = server.world.number(fmt::format("strongholdTaken{}", site.gid1()));
    // A 0 means that no time was noted yet. The first asking sets it to 90000 seconds before now,
    // and since the reference leads into the world's saved numbers, later askings give that same
    // moment instead of one that moves with the clock.
    if (since == 0) since = server.now() - kHeldBeforeLogin;
    return since;
}

void describe(Request& r, const StrongholdWarDetailOrder& a) {
    const Site& site = strongholdOf(r, a.stronghold);
    const Realm realm(r.player);
    const SiteHold hold = realm.holdAt(site.gid1()).value();
    // The garrison is counted only for a site that somebody holds. Its power is simply six for
    // each soldier, so 1000 of them show as 6000.
    const Count army = hold.alliance > 0 ? reinforcementsAt(realm, site.gid1()) : 0;
    StrongholdWarShown shown{.stronghold = site.id,
                             .hold = holdSighting(r.server, hold),
                             .heldSince = hold.alliance > 0 ? heldSince(r.server, site) : 0,
                             .army = army,
                             .room = kGarrisonRoom,
                             .power = army * kPowerPerSoldier};
    if (hold.state == Long(SiteState::Contest)) {
        for (const Id alliance : {kFriendlyAlliance, kRivalAlliance}) {
            // The holder isn't listed as a contender for his own site; if neither of the two
            // alliances holds it, both are shown.
            if (alliance == hold.alliance) continue;
            const auto row = allianceRow(r.server, alliance);
            shown.contenders.push_back({alliance, row.text("unionflag"), row.text("unionname"), row["totem"]});
        }
    }
    r.ok(shown);
}

// Only the holder's members shop, and only while the stronghold is protected.
void checkShopper(Request& r, const Site& site) {
    const SiteHold hold = Realm(r.player).holdAt(site.gid1()).value();
    // The test for an alliance above 0 is needed beside the comparison: without it two zeros, one
    // on each side, would count as a match.
    require(hold.state == Long(SiteState::Protected) && hold.alliance > 0 && hold.alliance == allianceOf(&r.player),
            code::kNoTarget);
}

Long keyOf(Long store, const Site& site, Long pos) {
    // Store 2, site 7, position 3 gives 20703. Keys stay distinct as long as positions and site
    // ids are below 100. Goods start at position 1, which leaves 0 free as the key of the store's
    // cooldown.
    return store * 10'000 + site.id * 100 + pos;
}

Count priceOf(Long store, Long pos) {
    // The items cost 200, 400 and 600, the mines 2000, 2500, 3000 and 3500.
    return store == 1 ? 200 * pos : 1500 + 500 * pos;
}

struct StoreHead {
    Long operation = 0;
    const Site* site = nullptr;
    Long pos = 0;
};

StoreHead storeOf(Request& r, const StoreOrder& order) {
    StoreHead head;
    head.operation = Long(order.operation);
    head.pos = order.pos;
    head.site = &strongholdOf(r, order.stronghold);
    // Done for every store order, so a player who may not buy can't look at the store either.
    checkShopper(r, *head.site);
    return head;
}

std::vector<StoreRow> storeRows(Player& player, Long store, const Site& site) {
    std::vector<StoreRow> rows;
    const std::size_t size = store == 1 ? kStoreItems.size() : kMineKinds.size();
    for (std::size_t i = 1; i <= size; ++i) {
        const auto pos = Long(i);
        const Count bought = player.table(kBought).findRow("key", keyOf(store, site, pos))["count"];
        // The row's id joins store and position: the third mine is 203.
        rows.push_back({Long(store * 100 + pos), priceOf(store, pos), 0, bought, store == 1 ? kStock : Count(1'000)});
    }
    return rows;
}

Count pay(Request& r, Long store, const Site& site, Long pos) {
    const Count price = priceOf(store, pos);
    // Stands before both changes, so a player who is short of contribution loses none and no
    // purchase is counted. The callers make their own checks before calling, because from here on
    // the price is gone.
    require(r.player.myUnion["unionpoint"] >= price);
    r.player.myUnion.set("unionpoint", r.player.myUnion["unionpoint"] - price);
    const TableRow bought = r.player.table(kBought).upsert("key", keyOf(store, site, pos));
    bought.set("count", bought["count"] + 1);
    return price;
}

void itemStore(Request& r, const StoreOrder& order) {
    const StoreHead head = storeOf(r, order);
    const Site& site = *head.site;
    // The row is made even when the player only looks, so that the answer below has one to read
    // its time from.
    const TableRow cooldown = r.player.table(kCooldowns).upsert("key", keyOf(1, site, 0));
    Id item = 0;
    if (head.operation == 1) {
        require(head.pos >= 1 && head.pos <= Long(kStoreItems.size()));
        const Count bought = r.player.table(kBought).findRow("key", keyOf(1, site, head.pos))["count"];
        // With a stock of 3 the fourth purchase of the same item at this stronghold is refused,
        // before anything is paid.
        require(bought < kStock);
        pay(r, 1, site, head.pos);
        item = kStoreItems[std::size_t(head.pos - 1)];
        r.player.addItem(item, 1);
        cooldown.set("until", r.server.now() + kItemCooldown);
    }
    r.ok(ItemStoreShown{order.operation,
                        site.id,
                        cooldown["until"],
                        r.player.myUnion["unionpoint"],
                        {int(item), r.player.itemCount(item)},
                        storeRows(r.player, 1, site)});
}

void mineStore(Request& r, const StoreOrder& order) {
    const StoreHead head = storeOf(r, order);
    const Site& site = *head.site;
    const TableRow cooldown = r.player.table(kCooldowns).upsert("key", keyOf(2, site, 0));
    Id field = 0;
    int cell = 0;
    if (head.operation == 1) {
        require(head.pos >= 1 && head.pos <= Long(kMineKinds.size()));
        // One cooldown serves all four mines of the stronghold, so buying wheat holds back oil
        // too. Its end is saved only after the field has been set.
        require(cooldown["until"] <= r.server.now());
        pay(r, 2, site, head.pos);
        const Realm realm(r.player);
        // Kind and level make the row id: position 1 is kind 4 and gives 405, position 4 is kind 3
        // and gives 305.
        field = 100 * kMineKinds[std::size_t(head.pos - 1)] + kFieldLevel;
        // The search starts beside the site, not in it: an anchor at x 100 with size 3 starts it
        // at x 105 in the same y.
        cell = realm.nearestFreeCell({site.anchor.x + site.size + 2, site.anchor.y});
        realm.setSpot(cell, {CellType::Resource, field, r.server.config.cfgWorldRes[field].count}, kFieldLasts);
        cooldown.set("until", r.server.now() + kMineCooldown);
    }
    r.ok(MineStoreShown{order.operation, site.id, cooldown["until"], r.player.myUnion["unionpoint"], field, cell,
                        storeRows(r.player, 2, site)});
}

}  // namespace

void strongholds(Server& server) {
    server.on(kStrongholdWarDetail, describe);
    server.on(kItemStore, itemStore);
    server.on(kMineStore, mineStore);
}

}  // namespace qelt::server
