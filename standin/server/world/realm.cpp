/*
 * Works out what stands on a cell and who holds a site, by mixing what follows from the cell's id
 * with what has been saved. Ground goes through spotAt, which prefers a live saved row and falls
 * back to grownAt; sites go through holdAt, which does the same with firstHold. Cities and camps
 * are not stored by cell but searched for among the players' own rows. Both worlds share the two
 * saved tables, and keyOf keeps them apart by negating the ids of the room world. The free
 * functions at the end answer for single players: home, alliance, protection, purchases and skin.
 */
#include "standin/server/world/realm.h"

#include "standin/server/alliances.h"
#include "state/config/world_rows.h"
#include "state/rules/terrain.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr SavedTable kSpots{"mapSpots", [] {
                                return NetTable::plain({"key", "type", "id", "left", "fought", "until"});
                            }};
constexpr SavedTable kHolds{"mapHolds", [] {
                                return NetTable::plain({"key", "state", "alliance", "defState", "until"});
                            }};

// Of a thousand cells.
constexpr int kFieldShare = 75, kZombieShare = 45, kNestShare = 3, kFortShare = 2;

constexpr int kFieldKinds[]{4, 4, 4, 2, 2, 2, 5, 5, 1, 1, 3, 6};  // food and wood are the commonest
constexpr int kTopPoorLevel = 3, kTopRichLevel = 5, kTopZombieLevel = 25;
constexpr int kFirstNest = 101, kLastNest = 105;

// As the overview map shows it: the middle third of the world, and the land around the strongholds.
bool isRichLand(CellXY at, const Realm& realm) {
    const auto isWithin = [at](int reach, CellXY of) {
        return std::abs(at.x - of.x) <= reach && std::abs(at.y - of.y) <= reach;
    };
    // A sixth of the width to either side makes a third. Width serves for height too, as the world
    // is square.
    return isWithin(realm.width / 6, {realm.width / 2, realm.width / 2}) ||
           std::ranges::any_of(strongholdSites(realm.inRoom),
                               [&](const Site& site) { return isWithin(realm.width / 16, site.anchor); });
}

// Low levels are the commoner.
int rollLevel(Random& dice, int top) {
    // Cubing pulls the roll down: 0.5 with a top of 25 gives 0.125 * 25 = 3.125, which is level 4.
    const float roll = dice.unit();
    return 1 + int(roll * roll * roll * float(top));
}

template <class State>
SiteHold heldBy(Id alliance, State state, Long defState = 0) {
    return {Long(state), alliance, defState};
}

// Each kind of menu can be seen somewhere from the start.
std::optional<SiteHold> firstHold(int cid, bool inRoom) {
    if (const Site* district = districtOfTower(cid)) {
        const std::array holds{heldBy(kRivalAlliance, TowerState::Standing), heldBy(0, TowerState::Fallen),
                               heldBy(kFriendlyAlliance, TowerState::UnderRepair),
                               heldBy(kFriendlyAlliance, TowerState::Standing)};
        const auto towers = district->corners();
        return holds[std::find(towers.begin(), towers.end(), cid) - towers.begin()];
    }
    // Only the core's first cell carries the hold, so its other cells must not answer with one.
    if (const Site* core = findSite(districtCores(), cid); core && core->gid1() == cid) {
        return heldBy(core == districtCores().data() ? kRivalAlliance : 0, SiteState::Contest);
    }
    const Site* stronghold = findSite(strongholdSites(inRoom), cid);
    if (!stronghold || stronghold->gid1() != cid) return std::nullopt;
    const std::array holds{heldBy(kRivalAlliance, SiteState::Contest), heldBy(kFriendlyAlliance, SiteState::Protected),
                           heldBy(kRivalAlliance, SiteState::Protected), heldBy(0, SiteState::Contest),
                           heldBy(0, SiteState::SignUp)};
    // The five holds repeat along the list: the stronghold at index 7 starts like the one at index
    // 2.
    return holds[(stronghold - strongholdSites(inRoom).data()) % holds.size()];
}

}  // namespace

int Realm::checkedCell(Long cid) const {
    // The range is checked on the Long, before narrowing to int could turn a huge id into a valid
    // one.
    require(cid >= 1 && cid <= width * width, code::kNoTarget);
    return int(cid);
}

std::vector<Player*> Realm::players() const {
    std::vector<Player*> here = server.players();
    std::erase_if(here, [this](Player* player) { return Realm(*player).inRoom != inRoom; });
    return here;
}

std::vector<March> Realm::marches() const {
    std::vector<March> all;
    for (Player* player : players()) {
        for (const auto row : player->myTroops) all.push_back({player, row});
    }
    return all;
}

Player* Realm::cityAt(int cid) const {
    for (Player* player : players()) {
        if (homeOf(*player) == cid) return player;
    }
    return nullptr;
}

// A march still on its way or already returning does not count. For a free cell the March returned
// is false and its owner is null.
March Realm::occupantOf(int cid) const {
    for (const March& march : marches()) {
        if (march.to() == cid && march.holdsCell()) return march;
    }
    return {};
}

// The seed is the cell's key alone, so repeated calls agree without anything being saved. Adding,
// dropping or reordering a draw changes what untouched cells hold.
Spot Realm::grownAt(int cid) const {
    Random dice(Random(std::uint64_t(keyOf(cid))).next());
    int roll = dice.between(0, 999);
    // Rolls 0 to 74 are fields, 75 to 119 zombies, 120 to 122 nests, 123 and 124 forts; the rest
    // are empty. The shares are then taken off in turn: 121 becomes 46, then 1, which is below 3
    // and so a nest.
    if (roll >= kFieldShare + kZombieShare + kNestShare + kFortShare || !isOpenLand(cid)) return {};
    if ((roll -= kFieldShare) < 0) {
        const int kind = kFieldKinds[dice.between(0, int(std::size(kFieldKinds)) - 1)];
        const bool rich = isRichLand(cellXY(cid, width), *this);
        const int id =
            kind * 100 + (rich ? dice.between(kTopPoorLevel + 1, kTopRichLevel) : dice.between(1, kTopPoorLevel));
        return {CellType::Resource, id, server.config.cfgWorldRes[id].count};
    }
    if ((roll -= kZombieShare) < 0) return {CellType::Npc, rollLevel(dice, kTopZombieLevel), kFullBlood};
    if (roll < kNestShare) return {CellType::Npc, dice.between(kFirstNest, kLastNest), kFullBlood};
    return {CellType::Fort, dice.between(kFriendlyAlliance, kRivalAlliance)};
}

Spot Realm::spotAt(int cid) const {
    const auto row = server.world.table(kSpots).findRow("key", keyOf(cid));
    if (!row || (row["until"] != 0 && row["until"] <= server.now())) return grownAt(cid);
    const Spot spot{row.as<CellType>("type"), row["id"], row["left"], row["fought"]};
    // A beaten NPC stays for the six seconds of its fight: fought at 100, it is gone from 106. The
    // cell is then empty rather than regrown, until its row expires. Forts are exempt because
    // their `left` is 0 from the start.
    const bool usedUp = spot.type != CellType::Fort && spot.left <= 0 && server.now() >= spot.fought + kFightShown;
    return usedUp ? Spot() : spot;
}

void Realm::setSpot(int cid, const Spot& spot, Seconds lasts) const {
    NetTable& spots = server.world.table(kSpots);
    // Expired rows of both worlds are cleared before the upsert, so the row handle taken next is
    // not disturbed by the removal.
    spots.removeRowsIf([this](ConstTableRow row) { return row["until"] != 0 && row["until"] <= server.now(); });
    const TableRow row = spots.upsert("key", keyOf(cid));
    row.set("type", spot.type).set("id", spot.id).set("left", spot.left).set("fought", spot.fought);
    row.set("until", lasts > 0 ? server.now() + lasts : 0);
}

// Rows that have run out are listed too, until the next setSpot clears them.
std::vector<int> Realm::changedCells() const {
    std::vector<int> cells;
    for (const auto row : server.world.table(kSpots)) {
        if ((row["key"] < 0) == inRoom) cells.push_back(std::abs(row.as<int>("key")));
    }
    return cells;
}

bool Realm::isOpenLand(int cid) const {
    return cid > 0 && terrainAt(cellXY(cid, width), inRoom) == Terrain::Open;
}

bool Realm::isVacant(int cid) const {
    return spotAt(cid).type == CellType::Empty && !cityAt(cid) && !occupantOf(cid);
}

int Realm::nearestFreeCell(CellXY around) const {
    for (int ring = 0; ring < width; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            // The top and bottom rows of a ring are walked in full, the rows between only at their
            // two ends: in ring 2 at dy 0, dx is -2 and then 2. Ring 0 takes the step of 1, as a
            // step of 0 would never end.
            for (int dx = -ring; dx <= ring; dx += std::abs(dy) == ring ? 1 : 2 * ring) {
                const int cid = cellId(around + CellXY{dx, dy}, width);
                if (isOpenLand(cid) && isVacant(cid)) return cid;
            }
        }
    }
    throw Error("the map is full");
}

std::optional<SiteHold> Realm::holdAt(int cid) const {
    std::optional<SiteHold> hold = firstHold(cid, inRoom);
    if (!hold) return hold;
    // A saved row replaces the first hold entirely, but is looked up only for cells that firstHold
    // knows as sites.
    if (const auto row = server.world.table(kHolds).findRow("key", keyOf(cid))) {
        hold = SiteHold{row["state"], row["alliance"], row["defState"], row["until"]};
    }
    // No war is ever decided here: a state that was given no end goes on from day to day.
    if (hold->until == 0) hold->until = server.dayStart() + kDay;
    return hold;
}

void Realm::setHold(int cid, const SiteHold& hold) const {
    const TableRow row = server.world.table(kHolds).upsert("key", keyOf(cid));
    row.set("state", hold.state).set("alliance", hold.alliance).set("defState", hold.defState).set("until", hold.until);
}

std::vector<Site> Realm::strongholdsAndCores() const {
    std::vector<Site> sites(strongholdSites(inRoom).begin(), strongholdSites(inRoom).end());
    if (!inRoom) sites.insert(sites.end(), districtCores().begin(), districtCores().end());
    return sites;
}

int homeOf(Player& player) {
    return int(player.mycity["cid"]);
}

Id allianceOf(const Player* player) {
    return player ? player->myUnion["unionid"] : 0;
}

std::string tagOf(const Player* player) {
    return player ? allianceRow(player->server, allianceOf(player)).text("unionflag") : "";
}

// The identity test comes first because a player without an alliance has no relation, even to
// himself.
bool areAllies(const Player& a, const Player& b) {
    return &a == &b || relationTo(a, allianceOf(&b)) == Relation::Allied;
}

bool isProtected(const Player& player) {
    return player.myinfo["state"] == 1 || player.myplus.findRow("id", kShieldEffect)["end"] > player.server.now();
}

Relation relationTo(const Player& viewer, Id alliance) {
    // Without this test two players who have no alliance would compare 0 with 0 and pass as
    // allied.
    if (alliance == 0 || allianceOf(&viewer) == 0) return Relation::None;
    return alliance == allianceOf(&viewer) ? Relation::Allied : Relation::Enemy;
}

ConstTableRow allianceRow(Server& server, Id alliance) {
    return server.world.table(kAlliances).findRow("unionid", alliance);
}

// Gold is taken only when the shop offers the item and the player has none. Otherwise the charge
// is one item, even if he holds none and there is no offer.
void useOrBuy(Player& player, Id item) {
    const auto offer = player.server.mallPrices.findRow("id", item);
    const bool buys = offer && player.itemCount(item) == 0;
    player.charge(buys ? Cost{.gold = offer["price"]} : Cost{.item = item, .itemCount = 1});
}

Id skinOf(Player& player) {
    return player.number("skinEnd") > player.server.now() ? player.number("skin") : 0;
}

}  // namespace qelt::server
