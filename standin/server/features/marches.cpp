// The requests that send, recall and hurry marches, and what the watchtower sees of other players' marches.
#include "protocol/city.h"
#include "protocol/economy.h"
#include "protocol/pushes.h"
#include "protocol/world.h"
#include "standin/server/world/campaign.h"
#include "standin/server/world/war_members.h"
#include "state/config/world_rows.h"
#include "state/rules/stamina.h"

namespace qelt::server {
namespace {

constexpr Id kMarchQueuesEffect = 2;
constexpr Id kRecallItem = 1018;
constexpr int kSpeedupItems = 29;   // their `showtype`
constexpr Long kJointDefence = 12;  // a march kind, which reinforces
constexpr Count kScoutingSilver = 1000;
// Speed-up amounts are in thousandths of the time left.
constexpr Long kWhole = 1000;

// Reads the army from the block, whose counts follow troopBlockOrder. A count below 0 or above
// what the player has of that soldier is refused. Kinds with count 0 stay out of the army, so an
// empty army means no troops at all, which checkOrders relies on.
void takeTroops(Request& r, const TroopBlock& block, Orders& orders) {
    auto count = block.begin();
    for (const Id soldier : troopBlockOrder(r.server.config)) {
        require(*count >= 0 && *count <= r.player.soliders.findRow("soldierid", soldier)["count"], code::kBadArmy);
        if (*count > 0) orders.army[soldier] = *count;
        // Moves on for zeros as well; otherwise every later count would go to the wrong soldier.
        ++count;
    }
    orders.withAlchemist = block[kSoldierSlots.size()] == 1;
}

// The size of the army is left to the client, whose cap has the hero's share in it.
void checkOrders(Player& player, const Orders& orders) {
    // Every row counts against the limit, marches on their way home included.
    require(player.myTroops.rowCount() < player.effect(kMarchQueuesEffect), code::kNoMarchFree);
    // Both sides must agree: a scout goes without troops, and every other march needs at least one
    // soldier.
    require(orders.army.empty() == (orders.type == MarchType::Scout), code::kBadArmy);
    const auto hero = player.heros.findRow("hid", orders.hero);
    // Hero 0 means none. Any other must be the player's own and idle, so one hero can't lead two
    // marches.
    require(orders.hero == 0 || (hero && hero.as<HeroStatus>("status") == HeroStatus::Idle), code::kBadArmy);
}

// The stored points are those of `ActiveTime`, so what has recovered since is added first. With 40
// stored, 10 recovered and a cost of 5, it stores 45 and the present time. Both must be written
// together, or the same recovery would count again next time.
void spendStamina(Player& player, Count cost) {
    NetTable& info = player.myinfo;
    const Seconds now = player.server.now();
    const Stamina stamina{info["NowActive"], info["MaxActive"], info["ActiveTime"]};
    const Count points = staminaAt(stamina, player.effect(kStaminaRecoveryEffect), now);
    require(points >= cost, code::kNoStamina);
    info.set("NowActive", points - cost).set("ActiveTime", now);
}

void checkEnemy(Player& player, Player& city) {
    require(!areAllies(player, city), code::kNoTarget);
    require(!isProtected(city), code::kProtected);
}

// Last of the checks, since it takes the stamina.
void checkAttack(Player& player, const Orders& orders) {
    const Realm realm(player);
    if (Player* city = realm.cityAt(orders.target)) return checkEnemy(player, *city);
    // Only a rally may go for a hold. A plain attack on one falls through and has to pass the npc
    // check below.
    if (orders.type == MarchType::Rally && realm.holdAt(orders.target)) return;
    const Spot npc = realm.spotAt(orders.target);
    require(npc.type == CellType::Npc && npc.left > 0, code::kNoTarget);
    spendStamina(player, player.server.config.cfgNpc[npc.id].propquantity);
}

// Run this after the other checks, since some kinds pay here: scouting costs silver, and attacking
// an npc costs stamina. Kinds without a case are refused, so a rally can't start as a plain
// expedition.
void checkTarget(Player& player, const Orders& orders) {
    const Realm realm(player);
    Player* city = realm.cityAt(orders.target);
    switch (orders.type) {
        case MarchType::ToCell: return require(!city && realm.isOpenLand(orders.target), code::kCellTaken);
        case MarchType::Attack: return checkAttack(player, orders);
        case MarchType::Scout:
            if (city) checkEnemy(player, *city);
            return player.charge({.silver = kScoutingSilver});
        case MarchType::Reinforce:
            if (realm.holdAt(orders.target)) return;
            require(city && city != &player && areAllies(player, *city), code::kNoTarget);
            return require(armySize(orders.army) <= reinforcementRoom(*city), code::kBadArmy);
        default: require(false);
    }
}

void answerLaunch(Request& r, March march) {
    r.ok(MarchLaunched{Long(HeroStatus::Marching)}, Message().addRow(march.row).fields());
}

int targetOf(Request& r, Long cid) {
    const Realm realm(r.player);
    return siteAnchor(realm.checkedCell(cid), realm.inRoom);
}

void expedition(Request& r, const Expedition& e) {
    Orders orders{.target = targetOf(r, e.cid)};
    const Long kind = Long(e.type);
    // Joint defence travels as a plain reinforcement. After this only `kind` still tells the two
    // apart.
    orders.type = kind == kJointDefence ? MarchType::Reinforce : MarchType(kind);
    orders.hero = e.hid;
    takeTroops(r, e.troops, orders);
    checkOrders(r.player, orders);
    checkTarget(r.player, orders);
    const March march = launch(r.player, orders);
    // Troops added to the alliance's garrison of a stronghold join the rally that holds it.
    if (kind == kJointDefence) {
        // Needs the launched march, as it writes to its row. Without a garrison the march stays a
        // reinforcement of its own.
        if (const March garrison = garrisonAt(Realm(r.player), orders.target, allianceOf(&r.player))) {
            march.row.set(kRallyColumn, garrison.id());
        }
    }
    answerLaunch(r, march);
}

// The leader's march has its own id in the rally column, while those who join have the leader's.
// Only a rally still assembling is found; otherwise the result is an empty march, which tests
// false.
March rallyLedBy(Player& leader) {
    for (const auto row : leader.myTroops) {
        const March march{&leader, row};
        if (march.state() == MarchState::Assembling && row[kRallyColumn] == march.id()) return march;
    }
    return {};
}

void startRally(Request& r, const StartRally& s) {
    Orders orders{.type = MarchType::Rally, .target = targetOf(r, s.cid)};
    const Seconds wait = s.wait;
    orders.hero = s.hid;
    takeTroops(r, s.troops, orders);
    // The wait is in seconds, and just these three are accepted.
    require(allianceOf(&r.player) > 0 && (wait == 300 || wait == 600 || wait == 3600));
    require(!rallyLedBy(r.player), code::kQueueBusy);
    checkOrders(r.player, orders);
    // The type is Rally here, so holds are allowed as targets. It comes after the other checks
    // because it may take stamina.
    checkAttack(r.player, orders);
    answerLaunch(r, assembleRally(r.player, orders, wait));
}

void joinRally(Request& r, const JoinRally& j) {
    Player* leader = r.server.findPlayer(j.leader);
    Orders orders{.type = MarchType::Rally};
    takeTroops(r, j.troops, orders);
    require(leader && leader != &r.player && areAllies(r.player, *leader) && rallyLedBy(*leader), code::kNoTarget);
    require(Realm(*leader).inRoom == Realm(r.player).inRoom, code::kNoTarget);
    checkOrders(r.player, orders);
    require(rallyHasRoom(*leader, armySize(orders.army)), code::kRallyFull);
    // Those who join march to the leader's city, not to the rally's target. No checkAttack runs
    // here, so joining costs no stamina.
    orders.target = homeOf(*leader);
    const March march = launch(r.player, orders);
    march.row.set(kRallyColumn, rallyLedBy(*leader).id());
    answerLaunch(r, march);
}

March ownMarch(Player& p, Id id) {
    const March march{&p, p.myTroops.findRow("id", id)};
    require(bool(march));
    return march;
}

void recall(Request& r, const Recall& a) {
    const March march = ownMarch(r.player, a.troop);
    require(march.state() != MarchState::Returning);
    // Only a march still on its way out costs the item. One that has arrived goes home free, and
    // the answer then carries item 0.
    const Id item = march.isApproaching() ? kRecallItem : 0;
    if (item != 0) useOrBuy(r.player, item);
    sendHome(march, r.server.now());
    r.ok(r.player.held(Resource::Gold), Message().addRow(march.row).fields(), item, r.player.itemCount(item));
}

void speedUp(Request& r, const MarchSpeedup& a) {
    const March march = ownMarch(r.player, a.march);
    const Id item = a.item;
    // Finds an amount only for items of the speed-up kind, so any other item is refused before it
    // is used up.
    const auto cut =
        r.server.db.fetchLong("select amount from cfg_props where id = ? and showtype = ?", {item, kSpeedupItems});
    require(cut && march.isMoving());
    useOrBuy(r.player, item);

    // The start moves up too, so that the march doesn't jump on the map.
    const Seconds now = r.server.now();
    // Brings a time closer to now by the item's share. With a cut of 250 at time 1000, a march
    // from 800 to 1400 becomes 850 to 1300: a third of the way is done both before and after.
    const auto closer = [&](Seconds time) { return now + (time - now) * (kWhole - *cut) / kWhole; };
    const bool together = march.state() == MarchState::JointAttack;
    // A joint attack moves as one, so all its marches get the same cut. The other owners hear of
    // it by push, the player by the answer.
    for (const March& member : together ? partyOf(march) : std::vector{march}) {
        member.row.set("start", closer(member.row["start"])).set("arrival", closer(member.row["arrival"]));
        if (member.owner != &r.player) pushMarch(member);
    }
    const TableRow row = march.row;
    r.ok(MarchSpedUp{
        a.payment,
        item,
        r.player.itemCount(item),
        r.player.held(Resource::Gold),
        {row["id"], row["type"], row["state"], row["from"], row["to"], row["start"], row["arrival"], row["hid"]}});
}

// The watchtower

// The level from which it makes out each thing about an enemy. Friends hide nothing.
enum class Sight { Kind = 2, Marcher = 3, Origin = 4, Total = 5, Soldiers = 7, Hero = 11 };

// The values of Sight are watchtower levels: level 5 tells the kind, marcher, origin and total,
// but not the soldiers of each kind or the hero.
bool sees(Player& player, const March& march, Sight sight) {
    const auto kind = march.row.as<MarchType>("type");
    if (kind == MarchType::Reinforce || kind == MarchType::Transport) return true;
    return player.buildLevel(building::Watchtower) >= int(sight);
}

std::vector<March> incomingTo(Player& player) {
    const Realm realm(player);
    std::vector<March> marches = realm.marches();
    std::erase_if(marches, [&](March march) {
        // Marches that follow a rally are left out; the leader's march, whose rally column holds
        // its own id, stands for all.
        const bool follows = march.row[kRallyColumn] != 0 && march.row[kRallyColumn] != march.id();
        if (march.owner == &player || !march.isApproaching() || follows) return true;
        // Kept are marches to the player's city and to places where the player's own march is the
        // occupant.
        return march.to() != homeOf(player) && realm.occupantOf(march.to()).owner != &player;
    });
    return marches;
}

// Rebuilds the whole table, so marches that arrived or turned back drop out. The copied row holds
// everything, so what the level doesn't show must be blanked here: at level 3 the marcher is
// named, but `from` is 0.
void keepWatch(Player& player) {
    player.myTower.delRows();
    for (const March& march : incomingTo(player)) {
        const TableRow row = player.myTower.append().assign(march.row).set("army_id", march.id());
        if (!sees(player, march, Sight::Kind)) row.set("type", 0);
        if (!sees(player, march, Sight::Origin)) row.set("from", 0);
        if (!sees(player, march, Sight::Marcher)) continue;
        // Portrait 0 would say that the marcher is hidden; any low number is the default face.
        row.set("allyFlag", tagOf(march.owner)).set("playerID", std::max<Long>(march.owner->myinfo["face"], 1));
        row.set("loginName", march.owner->name());
    }
}

// With no present row the march is gone, so the old row is sent with 1 to have it removed.
void tellWatchtower(Player& player, const RowChange& change) {
    player.send(
        Message(kWatchtowerPush, player.uid(), change.now ? 0 : 1).addRow(change.now ? change.now : change.before));
}

void describeIncoming(Request& r, const TroopById& a) {
    const Id id = a.troop;
    // Searching only what comes at the player keeps other marches out of reach, even if their id
    // is known.
    const std::vector<March> incoming = incomingTo(r.player);
    const auto found = std::ranges::find(incoming, id, &March::id);
    require(found != incoming.end(), code::kNoTarget);

    const auto seen = [&](Sight sight) { return sees(r.player, *found, sight); };
    Message members;
    Count soldiers = 0;
    std::vector<March> party = partyOf(*found);
    // Counted before the party is cleared, because the total shows from level 5 and the members
    // only from 7.
    for (const March& member : party) soldiers += armySize(armyOf(member));
    if (!seen(Sight::Soldiers)) party.clear();
    for (const auto& [owner, row] : party) {
        members.add(owner->uid(), homeOf(*owner), owner->myUnion["unionofficial"], owner->myinfo["face"]);
        members.addString(owner->name(), kMapNameWidth);
        for (const std::string_view slot : kSoldierSlots) members.add(row[slot]);
        members.addZeros(6);
    }
    const auto hero = seen(Sight::Hero) ? found->owner->heros.findRow("hid", found->row["hid"]) : TableRow();
    // The row comes from `myTower`, where keepWatch has already blanked what the level hides.
    r.ok(Message().addRow(r.player.myTower.findRow("army_id", id)).fields(), 0,
         FixedText{hero.text("name"), kMapNameWidth}, hero["id"], hero["level"], seen(Sight::Total) ? soldiers : 0,
         party.size(), members.fields());
}

}  // namespace

void marches(Server& server) {
    server.on(kExpedition, expedition);
    server.on(kStartRally, startRally);
    server.on(kJoinRally, joinRally);
    server.on(kRecallMarch, recall);
    server.on(kMarchSpeedup, speedUp);
    server.on(kWatchTowerDetail, describeIncoming);

    server.onWorldTick(advanceMarches);
    server.onTick([](Player& p) { advanceMarches(p.server); });
    server.onLoad([](Player& p) {
        // Marches are brought up to date first, so that the watchtower doesn't list any that have
        // already arrived.
        advanceMarches(p.server);
        keepWatch(p);
    });
    server.onSync(keepWatch);
    // Rows are matched by `army_id`, so keepWatch must set it on each row it rebuilds.
    server.mirror(Sent::WithLoad, {"myTower", tables::myTower}, "army_id", tellWatchtower);
}

}  // namespace qelt::server
