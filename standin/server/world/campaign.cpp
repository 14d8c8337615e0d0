/*
 * Moves marches through their lives as a chain of timed legs. `launch` takes the soldiers out of
 * the city and writes the first leg; `advanceMarches` then keeps picking the earliest leg that is
 * due and hands it to `endLeg`, which either writes the next leg through `setLeg` or, at home,
 * pays out the load and deletes the row. The row is the whole state, so a step must read the old
 * leg before it overwrites it. Each step is timed from the arrival of the leg before, not from the
 * present, so marches that are played late come out with the same times.
 */
#include "standin/server/world/campaign.h"
#include "protocol/pushes.h"

#include "standin/server/features/fight_bodies.h"

#include "standin/server/transports.h"
#include "standin/server/world/bookmarks.h"
#include "standin/server/world/fights.h"
#include "state/config/world_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kChanged = 0, kEnded = 1;

// Speeds and effects are in thousandths, so this stands for one.
constexpr Long kWhole = 1000;
constexpr Long kScoutSpeed = 400 * kWhole;
constexpr Id kGatherEffect = 117;
constexpr Id kMarchIdStep = 100'000;  // a march's id is its owner's count of marches times this, plus the uid
constexpr Count kCastleTreasure = 2000;
constexpr Seconds kFieldRegrows = 2 * kHour;

constexpr SavedTable kCargo{"cargo", [] { return NetTable::plain({"march", "resource", "amount"}); }};

// The function returned keeps a reference to the player and must not outlive them.
EffectTotal effectsOf(Player& player) {
    return [&player](Id effect) { return player.effect(effect); };
}

// An attack counts as a hunt wherever no city stands on the target, so a march on a stronghold is
// timed as one too.
Errand errandOf(const Realm& realm, const Orders& orders) {
    if (orders.type == MarchType::Reinforce) return Errand::Reinforce;
    const bool hunts = orders.type == MarchType::Attack && !realm.cityAt(orders.target);
    return hunts ? Errand::Npc : Errand::Other;
}

// Reads the speed column, which must be set by then. The least is one second, so a leg of travel
// always ends later than it starts.
Seconds travelTime(March march, int from, int to) {
    return std::max<Seconds>(1, marchSeconds(from, to, Realm(*march.owner).width, march.row[kSpeedColumn]));
}

// An assembling march still stands at its start, since its times measure a wait and not a journey.
// One that does not move is at its goal. Otherwise the cell lies on the straight line between the
// two, by the share of time gone: 30 seconds into a leg of 120 from (10, 10) to (20, 30) gives
// 12.5 and 15, which rounds to (13, 15).
int placeOf(March march, Seconds when) {
    if (march.state() == MarchState::Assembling) return march.from();
    const Seconds span = march.row["arrival"] - march.row["start"];
    if (!march.isMoving() || span <= 0) return march.to();
    const int width = Realm(*march.owner).width;
    const double done = std::clamp(double(when - march.row["start"]) / double(span), 0.0, 1.0);
    const CellXY a = cellXY(march.from(), width), b = cellXY(march.to(), width);
    return cellId({int(std::lround(a.x + (b.x - a.x) * done)), int(std::lround(a.y + (b.y - a.y) * done))}, width);
}

void startGathering(March march, const Spot& field, Seconds when) {
    constexpr Count kLoadPerHour = 36'000, kMorePerLevel = 9000;
    const WorldResRow& kind = march.owner->server.config.cfgWorldRes[field.id];
    // For a field of level 3 with a carry of 2 and an effect of 100, this is 63000 / 2 * 1100 /
    // 1000 = 34650 an hour. The least is 1 because the rate is a divisor below.
    const Count rate = std::max<Count>(1, (kLoadPerHour + kMorePerLevel * kind.level) / kind.carry *
                                              (kWhole + march.owner->effect(kGatherEffect)) / kWhole);
    const Count amount = std::min(carryOf(march, field), field.left);
    march.row.set(kFieldColumn, field.id).set(kRateColumn, rate);
    // The time is rounded up, so that `gatheredBy` reaches the full amount when the leg ends:
    // 10000 at 34650 an hour takes 1039 seconds, while 1038 would yield only 9990.
    setLeg(march, MarchState::Gathering, march.from(), march.to(), when, when + (amount * kHour + rate - 1) / rate);
    keepRecord(*march.owner, Record::Gathering, march.to(), nameWithLevel(march.owner->server, kind.name, kind.level));
    // The field must not grow back into something else under the troop.
    Realm(*march.owner).setSpot(march.to(), field, 0);
}

// Must run while the march is still in its gathering leg: `gatheredBy` needs that state and the
// leg's start, and gives 0 without them. If the cell is no longer a field, nothing is loaded.
void stopGathering(March march, Seconds when) {
    const Realm realm(*march.owner);
    Spot field = realm.spotAt(march.to());
    if (field.type != CellType::Resource) return;
    const Count amount = gatheredBy(march, when);
    // A field's kinds are numbered as the resources are, but from 1.
    addCargo(march, Resource(realm.server.config.cfgWorldRes[field.id].type + 1), amount);
    // The amount was capped by what the field holds, so this cannot fall below zero.
    field.left -= amount;
    realm.setSpot(march.to(), field, kFieldRegrows);
}

// The order matters. The load is settled and the present place worked out from the old leg, which
// `setLeg` then overwrites. Clearing the rally column takes the march out of its rally, so from
// here on it travels and is looked up alone.
void turnBack(March march, Seconds when) {
    if (march.state() == MarchState::Gathering) stopGathering(march, when);
    const int place = placeOf(march, when), home = homeOf(*march.owner);
    march.row.set(kRallyColumn, 0);
    setLeg(march, MarchState::Returning, place, home, when, when + travelTime(march, place, home));
    pushMarch(march);
}

// A rally is every march that names the same leader, whatever its state; 0 means no rally. The
// result is a list of its own, so callers may clear the rally column while they walk through it.
std::vector<March> rallyOf(March march) {
    if (march.row[kRallyColumn] == 0) return {march};
    std::vector<March> members = Realm(*march.owner).marches();
    std::erase_if(members, [&](March other) { return other.row[kRallyColumn] != march.row[kRallyColumn]; });
    return members;
}

// Falls back to the march itself when it has no rally or the leader's row is not found.
March leaderOf(March march) {
    for (const March& member : rallyOf(march)) {
        if (member.id() == march.row[kRallyColumn]) return member;
    }
    return march;
}

// The leg ends the moment it starts. Such a march would be due at once, which is why `firstDue`
// passes over the two states that wait.
void stay(March march, MarchState state, Seconds when) {
    setLeg(march, state, march.from(), march.to(), when, when);
    pushMarch(march);
}

// An ally on the cell is left in peace and the newcomer goes home; anyone else must be beaten
// first.
void settle(March march, Seconds when) {
    const Realm realm(*march.owner);
    const March occupant = realm.occupantOf(march.to());
    if (occupant && (areAllies(*march.owner, *occupant.owner) || !driveOff(march, occupant))) {
        return sendHome(march, when);
    }
    // Read only after the fight: an occupant driven off while gathering takes its load with it and
    // writes back what remains of the field.
    const Spot spot = realm.spotAt(march.to());
    if (realm.cityAt(march.to()) || (!occupant && spot.type != CellType::Empty && spot.type != CellType::Resource)) {
        return sendHome(march, when);
    }
    if (spot.type != CellType::Resource) return stay(march, MarchState::Stationed, when);
    startGathering(march, spot, when);
    pushMarch(march);
}

// Whatever is on the cell by now.
void attack(March march) {
    // A protected or allied city, or a cell with nothing to fight, simply ends the visit. The
    // march is not sent home here; the callers do that.
    const Realm realm(*march.owner);
    if (Player* city = realm.cityAt(march.to())) {
        if (isProtected(*city) || areAllies(*march.owner, *city)) return;
        keepRecord(*march.owner, Record::Attack, march.to(), city->name());
        keepRecord(*city, Record::Attacked, homeOf(*march.owner), march.owner->name());
        raidCity(march, *city);
    } else if (const auto hold = realm.holdAt(march.to())) {
        stormSite(march, *hold);
    } else if (const Spot npc = realm.spotAt(march.to()); npc.type == CellType::Npc && npc.left > 0) {
        const NpcRow& kind = realm.server.config.cfgNpc[npc.id];
        keepRecord(*march.owner, Record::Attack, march.to(), nameWithLevel(realm.server, kind.name, kind.level));
        fightNpc(march, npc);
    }
}

// A rally that has taken a stronghold for its alliance stays there as the alliance's garrison, until its leader
// withdraws it.
bool tookHold(March leader) {
    // To be asked after `attack`, since `stormSite` writes the new holder when it wins. Alliance 0
    // is no holder, so a leader without an alliance does not match an unheld site.
    const auto hold = Realm(*leader.owner).holdAt(leader.to());
    return hold && hold->alliance != 0 && hold->alliance == allianceOf(leader.owner);
}

void garrisonHold(March leader, Seconds when) {
    // Members that were turned back as late are no longer in the joint attack and are left alone.
    for (const March& member : rallyOf(leader)) {
        if (member.state() == MarchState::JointAttack) stay(member, MarchState::Reinforcing, when);
    }
}

void explore(March march, Seconds when) {
    constexpr Seconds kExploring = 5 * kMinute;
    setLeg(march, MarchState::Exploring, march.from(), march.to(), when, when + kExploring);
    pushMarch(march);
}

// A joining march has reached the rally's meeting place. It takes over the leader's start, goal
// and deadline, so that its wait ends together with the leader's.
void joinRally(March march, Seconds when) {
    const March leader = leaderOf(march);
    setLeg(march, MarchState::Assembling, leader.from(), leader.to(), when, leader.row["arrival"]);
    pushMarch(march);
}

// At the pace of its slowest member. Those who are late go home.
void setOutTogether(March march, Seconds when) {
    Seconds span = 0;
    // `partyOf` keeps only members that are assembling like this one, so a latecomer does not slow
    // the others. With members that need 300 and 420 seconds, all arrive after 420.
    for (const March& member : partyOf(march)) span = std::max(span, travelTime(member, march.from(), march.to()));
    for (const March& member : rallyOf(march)) {
        if (member.state() != MarchState::Assembling) {
            turnBack(member, when);
            continue;
        }
        setLeg(member, MarchState::JointAttack, member.from(), member.to(), when, when + span);
        pushMarch(member);
    }
}

// Both the scout and the scouted have a report; the target's city may have moved away.
void scout(March march) {
    constexpr Long kScoutReport = 213, kMoved = 0, kDone = 1;
    Player& player = *march.owner;
    Player* city = Realm(player).cityAt(march.to());
    if (!city) {
        writeReport(player, kScoutReport, fmt::format("1\\{}\\", kMoved));
        return;
    }
    writeReport(player, kScoutReport, scoutContent(true, kDone, player, *city));
    writeReport(*city, kScoutReport, scoutContent(false, kDone, player, *city));
}

// A case that returns has given the march its next leg or already sent it home; one that breaks
// falls through to the journey home. Reinforcements stay only if a city or a held site is still
// there.
void reach(March march, Seconds when) {
    const Realm realm(*march.owner);
    switch (march.type()) {
        case MarchType::ToCell: return settle(march, when);
        case MarchType::Rally: return joinRally(march, when);
        case MarchType::Attack:
            if (realm.spotAt(march.to()).id == kUndergroundCastleNpc) return explore(march, when);
            attack(march);
            break;
        case MarchType::Reinforce:
            if (realm.cityAt(march.to()) || realm.holdAt(march.to())) return stay(march, MarchState::Reinforcing, when);
            break;
        case MarchType::Scout: scout(march); break;
        case MarchType::Transport: deliverGoods(march); break;
        default: break;
    }
    sendHome(march, when);
}

void comeHome(March march) {
    Player& player = *march.owner;
    // Copied, because the clean-up below still needs it as the rows go.
    const Id id = march.id();
    const TableRow row = march.row;
    // This goes first: the client adds the soldiers by itself, and the counts that follow are totals.
    player.push(kTroopPush, kEnded, id, row["type"], row["state"], row["from"], row["to"], row["start"], row["arrival"],
                row["hid"]);
    // `launch` took these soldiers out of the city. The wounded were taken off the march's columns
    // during its fights, so only the fit come back here.
    for (const auto& [soldier, count] : armyOf(march)) player.addSoldiers(soldier, count);
    if (march.type() == MarchType::Transport) returnGoods(march);
    player.heros.findRow("hid", row["hid"]).set("status", HeroStatus::Idle);
    NetTable& cargo = player.table(kCargo);
    std::string award;
    for (const auto load : cargo) {
        if (load["march"] != id) continue;
        player.add(load.as<Resource>("resource"), load["amount"]);
        // A load of 500 of resource 2 and 200 of resource 3 reads "2^0^500|3^0^200".
        award += fmt::format("{}{}^0^{}", award.empty() ? "" : "|", load["resource"], load["amount"]);
    }
    // What a gathering brought home: the field and its cell as they were when the troop left them (the leg home
    // starts there, and the field may be used up or grown back by now), and the load.
    if (row.as<MarchType>("type") == MarchType::ToCell && !award.empty()) {
        constexpr Long kGatheringReport = 201;
        writeReport(player, kGatheringReport, fmt::format("{}\\{}\\{}", row[kFieldColumn], row["from"], award));
    }
    // The rows go only now that the loop over them has ended, and the march's own row goes last,
    // since everything above reads it.
    cargo.removeRowsIf([id](ConstTableRow load) { return load["march"] == id; });
    player.myTroops.removeRow("id", id);
}

void endLeg(March march) {
    const Seconds when = march.row["arrival"];
    switch (march.state()) {
        case MarchState::Going: return reach(march, when);
        case MarchState::Returning: return comeHome(march);
        case MarchState::Assembling: return setOutTogether(march, when);
        // All members of a rally share one arrival time. Whichever is picked first plays the fight
        // for everyone, under the leader; then the whole party changes state, garrisoned or sent
        // home, so the others do not fight it again.
        case MarchState::JointAttack: {
            const March leader = leaderOf(march);
            attack(leader);
            if (tookHold(leader)) return garrisonHold(leader, when);
            return sendHome(leader, when);
        }
        case MarchState::Exploring:
            addCargo(march, Resource::Silver, std::min(carryOf(march, {}), kCastleTreasure));
            return sendHome(march, when);
        // A finished gathering ends here; `turnBack` loads what was gathered.
        default: return sendHome(march, when);
    }
}

// Gives an empty march when nothing is due. Of two legs that end at the same time, the one met
// first wins.
March firstDue(Server& server) {
    March first;
    for (Player* player : server.players()) {
        for (const auto row : player->myTroops) {
            const March march{player, row};
            const bool waits = march.state() == MarchState::Stationed || march.state() == MarchState::Reinforcing;
            if (waits || row["arrival"] > server.now()) continue;
            if (!first || row["arrival"] < first.row["arrival"]) first = march;
        }
    }
    return first;
}

}  // namespace

March launch(Player& player, const Orders& orders) {
    const Config& config = player.server.config;
    // The third march of the player with uid 42 gets the id 300042. Ids stay apart as long as uids
    // are below the step.
    const March march{&player, player.myTroops.upsert("id", ++player.number("marches") * kMarchIdStep + player.uid())};
    march.row.set("type", orders.type).set("hid", orders.hero).set("s1", orders.withAlchemist);
    for (const auto& [soldier, count] : orders.army) {
        march.row.set(config.cfgSoldierIndex.at(int(soldier)), count);
        player.addSoldiers(soldier, -count);
    }
    player.heros.findRow("hid", orders.hero).set("status", HeroStatus::Marching);

    const Long speed = marchSpeed(config, orders.army, effectsOf(player), errandOf(Realm(player), orders));
    // Set before the leg, because `travelTime` reads it. An army that yields no speed goes at the
    // scout's.
    march.row.set(kSpeedColumn, speed > 0 ? speed : kScoutSpeed);
    const Seconds now = player.server.now();
    const int home = homeOf(player);
    setLeg(march, MarchState::Going, home, orders.target, now, now + travelTime(march, home, orders.target));
    return march;
}

// The leg out that `launch` wrote is replaced at once by a wait at home. A march whose rally
// column holds its own id is the leader, which `sendHome` and `garrisonAt` rely on.
March assembleRally(Player& leader, const Orders& orders, Seconds wait) {
    const March march = launch(leader, orders);
    const Seconds now = leader.server.now();
    march.row.set(kRallyColumn, march.id());
    setLeg(march, MarchState::Assembling, march.from(), march.to(), now, now + wait);
    return march;
}

// Changes the row only. The owner's client hears of it when the caller also calls `pushMarch`.
void setLeg(March march, MarchState state, int from, int to, Seconds start, Seconds arrival) {
    march.row.set("state", state).set("from", from).set("to", to).set("start", start).set("arrival", arrival);
}

void pushMarch(March march) {
    march.owner->send(Message(kTroopPush, march.owner->uid(), kChanged).addRow(march.row));
}

// Only the leader stands for the garrison. Gives an empty march if there is none, or if the
// alliance is 0.
March garrisonAt(const Realm& realm, int cid, Id alliance) {
    if (alliance == 0) return {};
    for (const March& march : realm.marches()) {
        const bool leads = march.row[kRallyColumn] == march.id() && march.state() == MarchState::Reinforcing;
        if (leads && march.to() == cid && allianceOf(march.owner) == alliance) return march;
    }
    return {};
}

// Only a leader takes the others along; a member sent home leaves the rally by itself.
void sendHome(March march, Seconds when) {
    if (march.row[kRallyColumn] != march.id()) return turnBack(march, when);
    for (const March& member : rallyOf(march)) turnBack(member, when);
}

// Looks afresh after every leg, since ending one may start another that is already due: after a
// long pause a march can arrive, gather and come home within one call.
void advanceMarches(Server& server) {
    while (const March march = firstDue(server)) endLeg(march);
}

Army armyOf(March march) {
    Army army;
    if (march.type() == MarchType::Transport) return army;  // its columns hold goods
    for (const auto& [soldier, slot] : march.owner->server.config.cfgSoldierIndex) {
        // Kinds of soldier without a column in the march table are skipped, and so are those at
        // zero.
        if (march.owner->myTroops.getColIndex(slot) && march.row[slot] > 0) army[soldier] = march.row[slot];
    }
    return army;
}

Army garrisonOf(Player& player) {
    Army army;
    for (const Id soldier : troopBlockOrder(player.server.config)) {
        if (const Count count = player.soliders.findRow("soldierid", soldier)["count"]) army[soldier] = count;
    }
    return army;
}

// Counts the soldiers as they are now, so losses shrink the load. The field's id is split at the
// hundreds: 203 is passed on as 2 and 3.
Count carryOf(March march, const Spot& field) {
    const Config& config = march.owner->server.config;
    const Count load = armyLoad(config, armyOf(march), effectsOf(*march.owner));
    return loadInResource(config, load, int(field.id / 100), int(field.id % 100));
}

// Grows with time and is capped by the load and the field: 600 seconds at 34650 an hour make 5775.
// Anything but a gathering march has 0.
Count gatheredBy(March march, Seconds when) {
    if (!march || march.state() != MarchState::Gathering) return 0;
    const Spot field = Realm(*march.owner).spotAt(march.to());
    return std::min({(when - march.row["start"]) * march.row[kRateColumn] / kHour, carryOf(march, field), field.left});
}

// Compares with the march's present state, so the party must be taken before that state changes.
std::vector<March> partyOf(March march) {
    std::vector<March> party = rallyOf(march);
    std::erase_if(party, [state = march.state()](March member) { return member.state() != state; });
    return party;
}

Count reinforcementsAt(const Realm& realm, int cid) {
    Count soldiers = 0;
    for (const March& march : realm.marches()) {
        // The type is tested as well as the state, so rally members that garrison a stronghold are
        // not counted, though they are in the reinforcing state.
        const bool counts = march.type() == MarchType::Reinforce && march.state() != MarchState::Returning;
        if (counts && march.to() == cid) soldiers += armySize(armyOf(march));
    }
    return soldiers;
}

Count reinforcementRoom(Player& host) {
    // The limit may lie below what is already there, which leaves no room rather than a negative
    // one.
    return std::max<Count>(0, host.effect(kEmbassyEffect) - reinforcementsAt(Realm(host), homeOf(host)));
}

void addCargo(March march, Resource resource, Count amount) {
    // Callers may pass an empty load; it leaves no row, and so no entry in the report.
    if (amount <= 0) return;
    march.owner->table(kCargo).append().set("march", march.id()).set("resource", resource).set("amount", amount);
}

}  // namespace qelt::server
