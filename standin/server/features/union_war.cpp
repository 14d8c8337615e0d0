// The alliance's rallies and the enemy rallies against its members, as `myUnionBattle` lists them, with the
// requests of the rally screen. A rally is the marches of the world map that follow one leading march.
#include <algorithm>

#include "protocol/pushes.h"
#include "protocol/world.h"
#include "standin/server/world/war_members.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"

namespace qelt::server {
namespace {

// Derives the wars a player should see from the marches on the map, and keeps his saved tables in
// step with them. Wars are not stored: requests and syncs rebuild them, then look one up by its
// leader. The sync writes the live wars and their members into two tables, and differences in
// those tables are turned into pushes. World tables hold what marches cannot tell, such as bought
// slots and cancellations. A world tick lets a scripted ally join a player's rally, and a grown
// city starts with rallies under way.
constexpr Id kSlotItem = 1016;
constexpr Id kSlotEffect = 1006;
constexpr Long kFreeSlots = 3;
// Caps the sum of free, effect and bought slots.
constexpr Long kMostSlots = 25;
constexpr Seconds kAllyJoinsAfter = 8;  // a scripted ally joins a player's rally that has waited so long
// Both are nonzero because findWar reads type 0 as either kind.
constexpr Long kRally = 1, kDefence = 2;
// Sent with a war that has gone; a live war is sent with 0.
constexpr Long kEnded = 1, kCancelled = 2;
constexpr Long kCityTarget = 1, kNpcTarget = 2, kSiteTarget = 3;

// The world's: slots bought, by the leading march; leaders whose rally was cancelled; rallies that an ally joined.
constexpr SavedTable kBought{"rallySlotsBought", [] { return NetTable::plain({"march", "count"}); }};
// Remembers why a rally vanished, since its march no longer shows it. The mark goes once its
// leader is seen leading another war.
constexpr SavedTable kCancelledBy{"ralliesCancelled", [] { return NetTable::plain({"leader"}); }};
// Stops a later tick from sending a second ally to the same rally.
constexpr SavedTable kJoinedByAlly{"ralliesJoined", [] { return NetTable::plain({"march"}); }};
// Rallies that have gathered and wait for a straggler before they set out.
constexpr SavedTable kWaiting{"ralliesWaiting", [] { return NetTable::plain({"march"}); }};
// A player's: the live wars, which the client is told of; `myUnionBattle` also keeps the seed's rows, which have no
// leader and no march behind them.
constexpr SavedTable kWars{"warsLive", tables::myUnionBattle};
// A player's: the members of the rallies that he is in or looks at, in the order in which they joined.
constexpr SavedTable kMembers{"warMembers", [] { return NetTable::plain({"march", "leader", "owner", "soldiers"}); }};

// A view built for one piece of work, not a record to keep: it points at players and holds marches
// whose rows change as the game runs. The defended player is set for a defence and null for a
// rally, so the type must be checked before he is used.
struct War {
    Long type = kRally;
    March lead;                  // the rally's leading march
    Player* defended = nullptr;  // of a defence
    std::vector<March> joined;   // the other marches of a rally, or those that reinforce the defended city
};

Player& leaderOf(const War& war) {
    return *war.lead.owner;
}

bool leads(const March& march) {
    const MarchState state = march.state();
    // A rally that holds a stronghold stays a war of its alliance, as its joint garrison.
    const bool live =
        state == MarchState::Assembling || state == MarchState::JointAttack || state == MarchState::Reinforcing;
    // A leading march carries its own id in the rally column, while a follower carries the
    // leader's. That tells them apart without a separate flag.
    return live && march.row[kRallyColumn] == march.id();
}

// Starts from all the realm's marches and drops the leader, those going home and those of no
// concern. A rally keeps marches that carry its id. A defence keeps reinforcements heading for the
// defended home, whoever the attacker is, so two attacks on one city list the same helpers.
std::vector<March> joinedTo(const Realm& realm, const War& war) {
    std::vector<March> joined = realm.marches();
    std::erase_if(joined, [&](const March& march) {
        if (march.state() == MarchState::Returning || march.id() == war.lead.id()) return true;
        if (war.type == kRally) return march.row[kRallyColumn] != war.lead.id();
        return march.type() != MarchType::Reinforce || march.to() != homeOf(*war.defended);
    });
    return joined;
}

std::vector<War> warsOf(Player& player) {
    std::vector<War> wars;
    const Id alliance = allianceOf(&player);
    // Zero means no alliance; without this exit, players outside any alliance would count as
    // allies of one another.
    if (alliance == 0) return wars;
    const Realm realm(player);
    for (const March& march : realm.marches()) {
        if (!leads(march)) continue;
        War war{.lead = march};
        // A rally of the player's own alliance is listed whatever its target. A foreign one is
        // listed only if it heads for a city of this alliance, and then as a defence; foreign
        // rallies against camps or strongholds have no such city and are passed over.
        if (allianceOf(march.owner) != alliance) {
            Player* city = realm.cityAt(march.to());
            if (!city || allianceOf(city) != alliance) continue;
            war.type = kDefence;
            war.defended = city;
        }
        // Must follow the type and the defended city, because joinedTo reads both.
        war.joined = joinedTo(realm, war);
        wars.push_back(std::move(war));
    }
    return wars;
}

// The result points into the given list, so the caller must keep that list alive and unchanged
// while using it. Null means no such war, and type 0 accepts either kind.
const War* findWar(const std::vector<War>& wars, Id leader, Long type = 0) {
    const auto found = std::ranges::find_if(
        wars, [&](const War& war) { return leaderOf(war).uid() == leader && (type == 0 || war.type == type); });
    return found == wars.end() ? nullptr : &*found;
}

Long slotsOpen(Server& server, const War& war) {
    const Long bought = server.world.table(kBought).findRow("march", war.lead.id())["count"];
    // With an effect of 2 and 4 bought slots this gives 3 + 2 + 4 = 9. A rally with no purchases
    // has no row, and its count is read from the empty row.
    return std::min(kMostSlots, kFreeSlots + leaderOf(war).effect(kSlotEffect) + bought);
}

// Counts one side only: for a defence the garrison and its reinforcements, not the attackers.
Count soldiersOf(const War& war) {
    Count soldiers = 0;
    if (war.type == kRally) soldiers += armySize(armyOf(war.lead));
    if (war.type == kDefence) soldiers += armySize(garrisonOf(*war.defended));
    for (const March& march : war.joined) soldiers += armySize(armyOf(march));
    return soldiers;
}

Count capOf(Server& server, const War& war) {
    // The garrison is added so that it takes none of the embassy's room. An effect of 10000 and a
    // garrison of 4000 give 14000, which leaves 10000 for helpers.
    if (war.type == kDefence) return war.defended->effect(kEmbassyEffect) + armySize(garrisonOf(*war.defended));
    const int level = leaderOf(war).buildLevel(building::JointOperations);
    // Level 0 means the building is absent, so no configuration row is looked up.
    const Count centre = level > 0 ? server.config.cfgBuildingUp[building::JointOperations][level].value1 : 0;
    // The cap never falls below the leader's own army, so a leader with a weak building still fits
    // in his own rally.
    return std::max(centre, armySize(armyOf(war.lead)));
}

// Being in a war means leading it, being its target or having a march in it. Membership of the
// alliance alone is not enough.
bool isIn(Player& player, const War& war) {
    if (&leaderOf(war) == &player || war.defended == &player) return true;
    return std::ranges::any_of(war.joined, [&](const March& march) { return march.owner == &player; });
}

// The cell that reinforcements and joiners march to.
int siteOf(const War& war) {
    if (war.type == kRally && war.lead.state() == MarchState::Reinforcing) return war.lead.to();  // the stronghold
    return homeOf(war.type == kRally ? leaderOf(war) : *war.defended);
}

// Expects a fresh row, since the columns of the attacked player are written only where they apply.
// The attacker's side comes from the leader and the target's side from what stands on the cell.
void fillWarRow(Server& server, TableRow row, const War& war) {
    Player& leader = leaderOf(war);
    const Realm realm(leader);
    const int target = war.lead.to();
    const bool waits = bool(server.world.table(kWaiting).findRow("march", war.lead.id()));
    constexpr Long kGathering = 0, kMarching = 1, kWaits = 2, kGarrison = 3;
    const MarchState state = war.lead.state();
    // The waiting mark counts only while the rally assembles. Once it sets out it shows as
    // marching, even if the mark remains.
    const Long status = state == MarchState::Assembling    ? (waits ? kWaits : kGathering)
                        : state == MarchState::Reinforcing ? kGarrison
                                                           : kMarching;
    row.set("type", war.type).set("status", status);
    row.set("statusStart", war.lead.row["start"]).set("statusEnd", war.lead.row["arrival"]);
    row.set("attackUid", leader.uid()).set("attackServerid", kServerId).set("site", homeOf(leader));
    row.set("unionid", allianceOf(&leader)).set("attackUnionFlag", tagOf(&leader)).set("attackUname", leader.name());
    row.set("unionOffical", leader.myUnion["unionofficial"]).set("attackedSite", target);
    row.set("attackedServerid", kServerId);
    // Tried in order: a player's city, then a computer-held cell, and anything else counts as a
    // site. A site gets no attacked player or id.
    if (Player* city = realm.cityAt(target)) {
        row.set("targetType", kCityTarget).set("attackedUid", city->uid()).set("attackedUnionid", allianceOf(city));
        row.set("attackedUnionFlag", tagOf(city)).set("attackedUname", city->name());
        row.set("attackedUnionOffical", city->myUnion["unionofficial"]);
    } else if (const Spot spot = realm.spotAt(target); spot.type == CellType::Npc) {
        row.set("targetType", kNpcTarget).set("attackedUid", spot.id);
    } else {
        row.set("targetType", kSiteTarget);
    }
    row.set("currentSoldiers", soldiersOf(war)).set("maxSoldiers", capOf(server, war));
}

}  // namespace

// Builds one line of the rally screen for a player and an army. A null march stands for the
// defended player at home, who has no hero and no start or arrival time.
WarMemberRecord warMember(Player& owner, const Army& army, const March* march) {
    const Config& config = owner.server.config;
    const auto hero = march ? owner.heros.findRow("hid", march->row["hid"]) : TableRow();
    WarMemberRecord member{.uid = owner.uid(),
                           .name = owner.name(),
                           .face = owner.myinfo["face"],
                           .startTime = march ? march->row["start"] : 0,
                           .arrival = march ? march->row["arrival"] : 0,
                           .heroName = hero.text("name"),
                           .heroGID = hero["id"],
                           .heroLevel = hero["level"],
                           .unionJob = owner.myUnion["unionofficial"]};
    // Turns soldier ids into the fixed slot order of the record: the configuration maps an id to
    // its index, and the slot with that index takes the count. Kinds without a slot are left out.
    for (std::size_t i = 0; i < kSoldierSlots.size(); ++i) {
        for (const auto& [soldier, n] : army) {
            if (config.cfgSoldierIndex.at(int(soldier)) == kSoldierSlots[i]) member.soldiers[i] = n;
        }
    }
    return member;
}

bool rallyHasRoom(Player& leader, Count soldiers) {
    const std::vector<War> wars = warsOf(leader);
    const War* war = findWar(wars, leader.uid(), kRally);
    // Joining is possible only while the rally assembles, not after it has set out.
    if (!war || war->lead.state() != MarchState::Assembling) return false;
    // The leader takes a slot himself. With 3 slots and 2 joined marches there are 3 members, so
    // there is no room for another.
    const auto members = Long(war->joined.size()) + 1;
    return members < slotsOpen(leader.server, *war) && soldiersOf(*war) + soldiers <= capOf(leader.server, *war);
}

namespace {

// The member rows of a war in the player's order: the leader or the defended first.
std::vector<March> membersInOrder(Player& player, const War& war) {
    // The order comes from the saved member table, not from the march list, so places stay put as
    // marches change. A joined march without a row there is left out, so keepWarList must have run
    // for a war the player follows.
    std::vector<March> ordered;
    for (const auto row : player.table(kMembers)) {
        if (row["leader"] != leaderOf(war).uid()) continue;
        const auto found = std::ranges::find(war.joined, row["march"], &March::id);
        if (found != war.joined.end()) ordered.push_back(*found);
    }
    return ordered;
}

// Looking at a war's details makes the player follow it as well, until he opens another.
bool follows(Player& player, const War& war) {
    return isIn(player, war) || player.number("warViewed") == leaderOf(war).uid();
}

// Brings the player's war and member tables in line with the marches. It runs on load and on each
// sync, and also before a war's details are read. The pushes come from comparing these tables, so
// nothing here sends a message itself.
void keepWarList(Player& player) {
    const std::vector<War> wars = warsOf(player);
    NetTable& live = player.table(kWars);
    live.delRows();
    // Rows with attacker 0 belong to the seed and have no march to be checked against, so they
    // stay.
    player.myUnionBattle.removeRowsIf(
        [&](ConstTableRow row) { return row["attackUid"] != 0 && !findWar(wars, row["attackUid"]); });
    for (const War& war : wars) {
        fillWarRow(player.server, live.append(), war);
        // The row just filled is the last one, and it is copied into the list the client reads,
        // under the same leader.
        player.myUnionBattle.upsert("attackUid", leaderOf(war).uid()).assign(live.row(live.rowCount()));
    }

    NetTable& members = player.table(kMembers);
    // A member row goes when its war has ended, when the player no longer follows the war, or when
    // the march has left it.
    members.removeRowsIf([&](ConstTableRow row) {
        const War* war = findWar(wars, row["leader"]);
        return !war || !follows(player, *war) ||
               std::ranges::find(war->joined, row["march"], &March::id) == war->joined.end();
    });
    for (const War& war : wars) {
        if (!follows(player, war)) continue;
        for (const March& march : war.joined) {
            // Rows are updated by march id instead of being rebuilt, because their order is the
            // order of joining.
            members.upsert("march", march.id())
                .set("leader", leaderOf(war).uid())
                .set("owner", march.owner->uid())
                .set("soldiers", armySize(armyOf(march)));
        }
    }
    // A new rally of one whose last was cancelled ends normally again.
    player.server.world.table(kCancelledBy).removeRowsIf([&](ConstTableRow row) {
        return findWar(wars, row["leader"]);
    });
}

// A vanished war has no current row, so the row before the change is sent with the reason. The
// change's key is the leader's id, as the table is mirrored by attackUid, and the cancellation
// marks are looked up by it.
void tellWar(Player& player, const RowChange& change) {
    if (change.now) return player.send(Message(kWarPush, player.uid(), 0).addRow(change.now));
    const bool cancelled = bool(player.server.world.table(kCancelledBy).findRow("leader", change.key));
    player.send(Message(kWarPush, player.uid(), cancelled ? kCancelled : kEnded).addRow(change.before));
}

void tellMember(Player& player, const RowChange& change) {
    const ConstTableRow row = change.now ? change.now : change.before;
    const std::vector<War> wars = warsOf(player);
    const War* war = findWar(wars, row["leader"]);
    Player* owner = player.server.findPlayer(row["owner"]);
    // The owner may be gone, so the march is looked up only if he is found. An empty march is then
    // treated as a departure.
    const March march{owner, owner ? owner->myTroops.findRow("id", row["march"]) : TableRow()};
    if (!change.now || !war || !march) {
        // A departure is told as slot 0 with the owner's id negated, so owner 7 leaves as -7.
        return player.push(kWarSlotPush, WarSlotChange{row["leader"], 0, {.uid = -row["owner"]}});
    }
    const std::vector<March> ordered = membersInOrder(player, *war);
    const auto at = std::ranges::find(ordered, march.id(), &March::id);
    // Slot 1 belongs to the leader or the defended player, so the first joined march, at position
    // 0, gets slot 2.
    player.push(kWarSlotPush,
                WarSlotChange{row["leader"], Long(at - ordered.begin()) + 2, warMember(*owner, armyOf(march), &march)});
}

// Opened slots live in the world's table, which is not mirrored to players, so those who follow
// the war are told directly. Neighbours are skipped.
void tellSlotOpened(Server& server, const War& war, Long slot) {
    for (Player* player : server.players()) {
        if (player->isNeighbour() || !follows(*player, war)) continue;
        player->push(kWarSlotPush, WarSlotChange{leaderOf(war).uid(), slot});
    }
}

void warDetail(Request& r, const WarDetailOrder& a) {
    const Long type = Long(a.type);
    const Id leader = a.leader;
    // Set before the sync, which collects member rows only for wars the player follows. The other
    // way round, the first look at a war would show no joined members.
    r.player.number("warViewed") = leader;
    keepWarList(r.player);
    const std::vector<War> wars = warsOf(r.player);
    const War* war = findWar(wars, leader, type);
    require(war, code::kNoTarget);

    // The first member is the leader of a rally or the owner of the defended city. The latter
    // fights with his garrison and so has no march.
    Player& head = war->type == kRally ? leaderOf(*war) : *war->defended;
    std::vector<WarMemberRecord> members{warMember(head, war->type == kRally ? armyOf(war->lead) : garrisonOf(head),
                                                   war->type == kRally ? &war->lead : nullptr)};
    const std::vector<March> ordered = membersInOrder(r.player, *war);
    // Adds up count times fighting value for each kind: 100 soldiers of value 3 and 50 of value 8
    // make 700.
    Count fighting = 0;
    for (const March& march : ordered) members.push_back(warMember(*march.owner, armyOf(march), &march));
    const auto powerOf = [&](const Army& army) {
        Count power = 0;
        for (const auto& [soldier, count] : army) power += count * r.server.config.cfgSoldier[soldier].fighting;
        return power;
    };
    fighting += powerOf(armyOf(war->lead));
    for (const March& march : ordered) fighting += powerOf(armyOf(march));
    // The sync above has just refreshed this row, so its status and soldier counts match the war
    // found here.
    const TableRow row = r.player.myUnionBattle.findRow("attackUid", leader);
    r.ok(WarDetailRecord{WarType(war->type), siteOf(*war), WarStatus(row["status"]), row["statusStart"],
                         row["statusEnd"], row["currentSoldiers"], row["maxSoldiers"],
                         war->type == kRally ? slotsOpen(r.server, *war) : Long(ordered.size() + 1),
                         war->type == kDefence ? homeOf(leaderOf(*war)) : 0, fighting, std::move(members)});
}

// Opens one more slot for a rally that the player leads or has joined. The purchase belongs to the
// rally's march, not to the buyer, so members share one rising price.
void openSlot(Request& r, const UnlockWarSite& a) {
    const auto payment = Long(a.payment);
    const Id leader = a.leader;
    const std::vector<War> wars = warsOf(r.player);
    const War* war = findWar(wars, leader, kRally);
    require(war && isIn(r.player, *war), code::kNoTarget);
    // At the cap another purchase would change nothing, so it is refused before anything is paid.
    require(slotsOpen(r.server, *war) < kMostSlots);
    const TableRow bought = r.server.world.table(kBought).upsert("march", war->lead.id());
    // The nth slot costs n items, or the gold value of n items, so the first three cost 1 + 2 + 3
    // = 6.
    const Count n = bought["count"] + 1;
    if (payment == 1) {
        require(r.player.itemCount(kSlotItem) >= n);
        r.player.addItem(kSlotItem, -n);
    } else {
        r.player.charge({.gold = n * r.server.config.cfgProp[kSlotItem].value});
    }
    bought.set("count", n);
    // Read again after the count is saved, since the total then equals the number of the slot just
    // opened.
    const Long slot = slotsOpen(r.server, *war);
    r.ok(WarSiteUnlocked{a.payment, leader, slot, kSlotItem, r.player.itemCount(kSlotItem),
                         r.player.held(Resource::Gold)});
    tellSlotOpened(r.server, *war, slot);
}

void cancelRally(Request& r) {
    const std::vector<War> wars = warsOf(r.player);
    // Looking up the player's own id as a rally's leader means that members cannot cancel.
    const War* war = findWar(wars, r.player.uid(), kRally);
    require(war);
    // The mark is left for tellWar, which would otherwise report the vanished rally as ended
    // normally.
    r.server.world.table(kCancelledBy).upsert("leader", r.player.uid());
    sendHome(war->lead, r.server.now());
    r.ok();
}

void sendMemberBack(Request& r, const SendBack& a) {
    const Id member = a.member;
    const std::vector<War> wars = warsOf(r.player);
    for (const War& war : wars) {
        // The leader decides over a rally and the defended player over a defence. A member cannot
        // send others back.
        const bool decides = war.type == kRally ? &leaderOf(war) == &r.player : war.defended == &r.player;
        if (!decides) continue;
        for (const March& march : war.joined) {
            // Sends back one march per request, the first found. A member with two marches in the
            // war needs a second request.
            if (march.owner->uid() != member) continue;
            sendHome(march, r.server.now());
            return r.ok(a);
        }
    }
    require(false, code::kNoTarget);
}

// An ally of the same alliance comes along with a quarter of his army.
void alliesJoin(Server& server) {
    NetTable& joined = server.world.table(kJoinedByAlly);
    for (Player* leader : server.players()) {
        // Only rallies led by real players attract an ally; neighbours' own rallies are left
        // alone.
        if (leader->isNeighbour()) continue;
        for (const auto row : leader->myTroops) {
            const March lead{leader, row};
            if (!leads(lead) || lead.state() != MarchState::Assembling || joined.findRow("march", lead.id())) continue;
            if (server.now() < row["start"] + kAllyJoinsAfter) continue;
            // Marked before an ally is sought, so the search happens once for a rally, even if
            // nobody can come.
            joined.upsert("march", lead.id());
            for (Player* ally : server.players()) {
                if (!ally->isNeighbour() || !areAllies(*ally, *leader)) continue;
                // Both must be on the same kind of map, or the march would have no way to the
                // leader's city.
                if (Realm(*ally).inRoom != Realm(*leader).inRoom) continue;
                Army army = garrisonOf(*ally);
                // A quarter rounded up: 5 soldiers send 2 and a single one still goes, so no kind
                // present drops to zero.
                for (auto& [soldier, count] : army) count = (count + 3) / 4;
                if (army.empty()) continue;
                const March march = launch(*ally, {.type = MarchType::Rally, .target = homeOf(*leader), .army = army});
                // This column makes the march a follower: joinedTo matches it against the leading
                // march's id.
                march.row.set(kRallyColumn, lead.id());
                break;
            }
        }
    }
}

// Three rallies stand when a grown city starts: Marisol's gathers, Old Tobin's waits, and Varga's threatens Kestrel.
void seedRallies(Player& player) {
    // Here began is how many seconds ago the rally started, and ends is the time handed to
    // assembleRally.
    struct Seeded {
        Long leader, target;  // neighbours, counted from 1
        Seconds began, ends;
        bool waits;
    };
    // Leaders and targets are places in the server's player list, so the neighbours must stand
    // first there, in a fixed order, with at least five players present.
    constexpr Seeded kRallies[]{{1, 5, 60, 600, false}, {3, 2, 300, 900, true}, {2, 4, 30, 480, false}};
    Server& server = player.server;
    const std::vector<Player*> players = server.players();
    const Seconds now = server.now();
    for (const Seeded& seeded : kRallies) {
        Player& leader = *players[std::size_t(seeded.leader - 1)];
        Army army = garrisonOf(leader);
        for (auto& [soldier, count] : army) count = (count + 3) / 4;
        const int target = homeOf(*players[std::size_t(seeded.target - 1)]);
        const March lead =
            assembleRally(leader, {.type = MarchType::Rally, .target = target, .army = army}, seeded.ends);
        // The start is moved back after assembly, so the first rally already looks a minute old.
        lead.row.set("start", now - seeded.began);
        if (seeded.waits) server.world.table(kWaiting).upsert("march", lead.id());
        // Run after each rally, so the player's rows are written in the order of the table above.
        keepWarList(player);
    }
}

}  // namespace

void union_war(Server& server) {
    server.onSeed(City::Grown, seedRallies);
    server.on(kWarDetail, warDetail);
    server.on(kUnlockWarSite, openSlot);
    server.on(kCancelWar, cancelRally);
    server.on(kSendBack, sendMemberBack);

    // The tick changes marches only; players learn of the new follower when their next sync
    // updates the tables.
    server.onWorldTick(alliesJoin);
    server.onSync(keepWarList);
    server.onLoad(keepWarList);
    // The key columns decide what counts as the same row: the leader for a war, the march for a
    // member. tellWar relies on this when it reads the change's key.
    server.mirror(Sent::WithLoad, kWars, "attackUid", tellWar);
    server.mirror(Sent::WithLoad, kMembers, "march", tellMember);
}

}  // namespace qelt::server
