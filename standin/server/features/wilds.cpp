// Life on the map: where cities stand, the neighbours' comings and goings, and the commands that stage a scene.
#include "standin/server/world/campaign.h"
#include "state/config/world_rows.h"

namespace qelt::server {
namespace {

// The neighbours by their place in features/neighbours.cpp.
enum Neighbour { Marisol = 1, Varga, Tobin, Kestrel, Dunya, Pip };

constexpr int kPrivacy = 4;  // neighbours keep this many cells away from a player's city
// Seconds from one round of outings to the next.
constexpr Seconds kOutingInterval = 45;

// Numbers count from 1 in the order of the server's player list. Script commands pass their number
// on unchecked, so 0, a number past the end or a player who is no neighbour is refused before the
// list is read.
Player& neighbour(Server& server, Long number) {
    const std::vector<Player*> players = server.players();
    require(number >= 1 && number <= Long(players.size()) && players[number - 1]->isNeighbour());
    return *players[number - 1];
}

// The city gives up its cell before the search, so that its old place doesn't count against it.
// `near` is a copy, so a place worked out from the old cell survives the clearing.
void settleCity(Player& player, CellXY near) {
    player.mycity.set("cid", 0);
    player.mycity.set("cid", Realm(player).nearestFreeCell(near));
}

CellXY placeOf(Player& player) {
    return cellXY(homeOf(player), Realm(player).width);
}

// A quarter of each kind, rounded up so that even a single soldier goes: 1 gives 1, 4 gives 1, 5
// gives 2.
Army detachment(Player& player) {
    Army army = garrisonOf(player);
    for (auto& [soldier, count] : army) count = (count + 3) / 4;
    return army;
}

// An ordinary march whose arrival is moved to now before the marches are advanced, so the troop
// needn't be waited for.
void campAt(Player& player, int cid) {
    const March march = launch(player, {.target = cid, .army = detachment(player)});
    march.row.set("arrival", player.server.now());
    pushMarch(march);
    advanceMarches(player.server);
}

// No march may be heading for the cell and no city may stand on it. Only a player's city also
// keeps a distance: at 4 cells it rules the cell out, at 5 it doesn't.
bool isLeftAlone(const Realm& realm, int cid) {
    const auto players = realm.players();
    const auto marches = realm.marches();
    return std::ranges::none_of(marches, [cid](March march) { return march.to() == cid; }) &&
           std::ranges::none_of(players, [&](Player* p) {
               const double distance = cellDistance(cid, homeOf(*p), realm.width);
               return distance == 0 || (!p->isNeighbour() && distance <= kPrivacy);
           });
}

// To a field that is some way off, so that there is nearly always a march to watch.
void sendGatherers(Player& player) {
    constexpr int kReach = 14, kTries = 60;
    constexpr Count kGatherers = 30;
    const Realm realm(player);
    const Army garrison = garrisonOf(player);
    if (garrison.empty()) return;
    // Only the garrison's first kind of soldier goes, 30 at most.
    const Army army{{garrison.begin()->first, std::min(garrison.begin()->second, kGatherers)}};
    // Seeded from the player's own numbers, so the same uid and march count try the same cells in
    // the same order.
    Random dice(std::uint64_t(player.uid() * 1000 + player.number("marches")));
    for (int i = 0; i < kTries; ++i) {
        const CellXY offset{dice.between(-kReach, kReach), dice.between(-kReach, kReach)};
        const int cid = cellId(placeOf(player) + offset, realm.width);
        if (cid == 0 || realm.spotAt(cid).type != CellType::Resource || !isLeftAlone(realm, cid)) continue;
        launch(player, {.target = cid, .army = army});
        // One march per call. If all 60 tries fail, the neighbour stays at home until a later
        // round.
        return;
    }
}

void stirNeighbours(Server& server) {
    Long& next = server.world.number("nextOuting");
    if (server.now() < next || server.world.number("calm")) return;
    // Counted from now and not from the time that was due, so a long pause is followed by one
    // round and not by several.
    next = server.now() + kOutingInterval;
    for (const Neighbour who : {Marisol, Varga, Tobin, Kestrel}) {
        Player& player = neighbour(server, who);
        // A neighbour with troops still out sits this round out.
        if (player.myTroops.empty()) sendGatherers(player);
    }
}

void populate(Server& server) {
    const Realm home(server, false);
    neighbour(server, Pip).myinfo.set("state", 1);
    Player& camper = neighbour(server, Dunya);
    campAt(camper, home.nearestFreeCell(placeOf(camper) + CellXY{1, 3}));
    const CellXY lair = placeOf(neighbour(server, Marisol)) + CellXY{-4, 4};
    home.setSpot(home.nearestFreeCell(lair), {CellType::Npc, kBossNpc, kFullBlood}, 0);
    // The offset is from the first lair's wished place, so this search starts at Marisol's city
    // plus {2, 12}.
    home.setSpot(home.nearestFreeCell(lair + CellXY{6, 8}), {CellType::Npc, kUndergroundCastleNpc, kFullBlood}, 0);
}

// Script commands

// DX DY, from the player's city.
int readCell(Command& c) {
    // Braces read their values from left to right, which keeps DX before DY.
    const CellXY offset{int(c.number()), int(c.number())};
    const Realm realm(c.player());
    return realm.checkedCell(cellId(placeOf(c.player()) + offset, realm.width));
}

// Land that isn't open or holds a city is refused before anything changes. Then a troop on the
// cell is sent home and the spot is emptied, so the caller can fill it.
int readClearedCell(Command& c) {
    const Realm realm(c.player());
    const int cid = readCell(c);
    if (!realm.isOpenLand(cid) || realm.cityAt(cid)) throw Error("cell {} is not free land", cid);
    if (const March occupant = realm.occupantOf(cid)) sendHome(occupant, c.server.now());
    realm.setSpot(cid, {}, 0);
    return cid;
}

Player& readNeighbour(Command& c) {
    return neighbour(c.server, c.number());
}

void addPlacing(Server& server) {
    server.command("place nothing", readClearedCell);
    server.command("place field", [](Command& c) {
        const int cid = readClearedCell(c);
        // Read on its own because the row of this id supplies the default for the count that may
        // follow.
        const Id id = c.number();
        Realm(c.player()).setSpot(cid, {CellType::Resource, id, c.number(c.server.config.cfgWorldRes[id].count)}, 0);
    });
    server.command("place npc", [](Command& c) {
        const int cid = readClearedCell(c);
        Realm(c.player()).setSpot(cid, {CellType::Npc, c.number(), c.number(kFullBlood)}, 0);
    });
    server.command("place fort", [](Command& c) {
        const int cid = readClearedCell(c);
        Realm(c.player()).setSpot(cid, {CellType::Fort, c.number()}, 0);
    });
    server.command("place city", [](Command& c) {
        const int cid = readClearedCell(c);
        Player& who = readNeighbour(c);
        // Troops still out are put on a return leg that begins and ends at the new cell with zero
        // times, and are advanced before the city moves.
        for (const auto row : who.myTroops) setLeg({&who, row}, MarchState::Returning, cid, cid, 0, 0);
        advanceMarches(c.server);
        // The cell was read in the commanding player's realm, so the neighbour has to join that
        // room for the cell to mean the same place.
        who.number("room") = c.player().number("room");
        who.mycity.set("cid", cid);
    });
    server.command("place troop", [](Command& c) {
        const int cid = readCell(c);
        campAt(c.atEnd() ? c.player() : readNeighbour(c), cid);
    });
}

// A neighbour attacks under a hero as seasoned as its city.
Id leaderOf(Player& player, MarchType type) {
    // 0 stands for no hero. An idle hero is used before a new one is added, so repeated attacks
    // don't add heroes needlessly.
    if (!player.isNeighbour() || (type != MarchType::Attack && type != MarchType::Rally)) return 0;
    const auto idle = player.heros.findRow("status", HeroStatus::Idle);
    return (idle ? idle : player.addHero(1, player.level()))["hid"];
}

void startMarch(Command& c, Player& player, MarchType type, int target) {
    const Army army = type == MarchType::Scout ? Army() : detachment(player);
    const March march = launch(player, {type, target, army, leaderOf(player, type)});
    if (type == MarchType::Rally) march.row.set(kRallyColumn, march.id()).set("state", MarchState::JointAttack);
    // A last number, if given, is the seconds until arrival: 30 lands the march half a minute from
    // now. The push comes after these changes so that it carries them.
    if (!c.atEnd()) march.row.set("arrival", c.server.now() + c.number());
    pushMarch(march);
}

void addMarching(Server& server) {
    server.command("march", [](Command& c) {
        // Read before the call, since the order in which a call's arguments are evaluated isn't
        // fixed and the cell takes its numbers from the same command.
        const auto type = MarchType(c.number());
        startMarch(c, c.player(), type, readCell(c));
    });
    server.command("incoming", [](Command& c) {
        Player& sender = readNeighbour(c);
        startMarch(c, sender, MarchType(c.number()), homeOf(c.player()));
    });
    server.command("rally", [](Command& c) {
        Player& leader = readNeighbour(c);
        const int target = readCell(c);
        assembleRally(leader, {MarchType::Rally, target, detachment(leader)}, c.number());
    });
    server.command("calm", [](Command& c) {
        // Stops new outings first; then the neighbours' marches in this realm are sent home and
        // made to arrive at once. The player's own marches go on.
        c.server.world.number("calm") = 1;
        for (const March& march : Realm(c.player()).marches()) {
            if (!march.owner->isNeighbour()) continue;
            sendHome(march, c.server.now());
            march.row.set("arrival", c.server.now());
        }
        advanceMarches(c.server);
    });
}

void setRoom(Command& c) {
    constexpr CellXY kBesideTheCentre{96, 96};
    Player& player = c.player();
    require(player.myTroops.empty(), code::kTroopsOutside);
    // The home cell is noted only when leaving the home world. Going on from one room to another
    // keeps it, so the way back still leads home.
    if (!Realm(player).inRoom) player.number("homeCell") = homeOf(player);
    player.number("room") = c.number();
    // A new Realm is made here because the room number has just changed. The way back uses the
    // home world's width, in which the noted cell was counted.
    settleCity(player,
               Realm(player).inRoom ? kBesideTheCentre : cellXY(int(player.number("homeCell")), kHomeWorldWidth));
}

void addSetting(Server& server) {
    server.command("set room", setRoom);
    server.command("set home", [](Command& c) {
        const Realm realm(c.player());
        // Coordinates are given from 1 and cells count from 0, so "1 1" means {0, 0}. The city
        // takes exactly this cell, with no search for a free one nearby.
        c.player().mycity.set("cid",
                              realm.checkedCell(cellId({int(c.number()) - 1, int(c.number()) - 1}, realm.width)));
    });
    server.command("set shield", [](Command& c) {
        Player& who = readNeighbour(c);
        who.myinfo.set("state", c.number());
    });
    server.command("set site", [](Command& c) {
        const Realm realm(c.player());
        const int cid = realm.checkedCell(c.number());
        require(realm.holdAt(cid));
        SiteHold hold{c.number(), c.number(), c.number(0)};
        // A fourth number is a duration in seconds, turned here into an end time.
        if (!c.atEnd()) hold.until = c.server.now() + c.number();
        realm.setHold(cid, hold);
    });
}

}  // namespace

void wilds(Server& server) {
    // The city's place is worked out before settleCity clears its cell, so a new city settles as
    // near to its seeded place as it can.
    server.onSeed(City::New, [](Player& p) { settleCity(p, placeOf(p)); });
    server.onNewWorld(populate);
    server.onWorldTick(stirNeighbours);
    addPlacing(server);
    addMarching(server);
    addSetting(server);
}

}  // namespace qelt::server
