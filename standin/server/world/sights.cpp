/*
 * Turns the state of a Realm into what one viewer is told of it. sightOf boils a cell down to a
 * Sight, and sightsIn gathers those of an area. The push functions encode a Sight, march or site
 * as a message, while areaPush joins a list of sights with the marches, towers and owners that
 * belong to the same area. Relations are worked out against the viewer, so a message built for one
 * player does not suit another.
 */
#include "standin/server/world/sights.h"
#include "protocol/pushes.h"

#include "standin/server/world/campaign.h"
#include "state/config/army_rows.h"

namespace qelt::server {
namespace {

Long relationDigit(Player& viewer, const Player* owner) {
    return Long(relationTo(viewer, allianceOf(owner)));
}

// 1 to 3 as most of its soldiers' type, 4 for siege engines, 5 for a scout.
Long figureOf(March march) {
    // The largest count decides, not the sum per type, and on a tie the first entry wins. Soldier
    // types above 4 are shown as 4, and a march without soldiers is a scout.
    constexpr Long kSiege = 4, kScout = 5;
    const Army army = armyOf(march);
    const auto most = std::ranges::max_element(army, {}, &Army::value_type::second);
    if (most == army.end()) return kScout;
    return std::min<Long>(march.owner->server.config.cfgSoldier[most->first].type, kSiege);
}

MarchSighting marchSighting(Player& viewer, March march) {
    const TableRow row = march.row;
    return {.id = row["id"],
            .avatar = figureOf(march) * 10 + relationDigit(viewer, march.owner),
            .from = int(row["from"]),
            .to = int(row["to"]),
            .start = row["start"],
            .end = row["arrival"],
            .type = march.type(),
            .state = march.state()};
}

TowerSighting towerSighting(const Realm& realm, int cid) {
    constexpr int kLevel = 1;
    constexpr Count kGuards = 20'000;
    // Throws when the cell has no hold, so callers must pass a tower's cell.
    const SiteHold hold = realm.holdAt(cid).value();
    const auto state = TowerState(hold.state);
    const Count guards = state == TowerState::Standing ? kGuards : 0;
    return {.cid = cid,
            .state = state,
            .time = hold.until,
            .level = kLevel,
            .unionid = hold.alliance,
            .nowbing = guards,
            .maxbing = kGuards};
}

MapReason npcReason(const Spot& npc, Seconds now) {
    // An NPC fought at 100 is reported as fought or beaten up to 105 and as merely changed from
    // 106. spotAt keeps a beaten one for the same span, so both must use the same constant.
    if (now >= npc.fought + Realm::kFightShown) return MapReason::Changed;
    return npc.left > 0 ? MapReason::Fought : MapReason::Beaten;
}

Id uidOf(const Player* player) {
    return player ? player->uid() : 0;
}

// Uids that belong to no player found are skipped. Each alliance is listed once however many of
// its members appear, and players without one add none.
void addOwners(Server& server, const std::set<Id>& uids, AreaSights& area) {
    std::set<Id> listed;
    for (const Id uid : uids) {
        const Player* player = server.findPlayer(uid);
        if (!player) continue;
        const Id alliance = allianceOf(player);
        if (alliance > 0 && listed.insert(alliance).second) area.unions.push_back({alliance, tagOf(player)});
        area.users.push_back({uid, alliance, player->myinfo["power"], player->name()});
    }
}

}  // namespace

// The order of the tests decides what hides what. A city covers everything, a field stays visible
// under whoever gathers on it, and a camp hides an NPC or a fort. An empty cell falls through to
// the last line and keeps the type Empty.
Sight sightOf(Player& viewer, int cid) {
    constexpr Long kFinishedFort = 10'100;  // state 1, level 1
    const Realm realm(viewer);
    if (Player* city = realm.cityAt(cid)) {
        const Long marks =
            (isProtected(*city) ? kProtectedAvatar : 0) + (city->myinfo["GeneralPrisonerCnt"] > 0 ? kCaptiveAvatar : 0);
        // A city of level 12 with skin 3 has a baseInfo of 1203.
        return {
            cid, CellType::City, city, {}, marks + relationDigit(viewer, city), city->level() * 100 + skinOf(*city)};
    }
    const Spot spot = realm.spotAt(cid);
    Player* occupant = realm.occupantOf(cid).owner;
    const Long relation = relationDigit(viewer, occupant);
    if (spot.type == CellType::Resource)
        return {cid, spot.type, occupant, spot, spot.id * kFieldAvatarScale + relation};
    if (occupant) return {cid, CellType::Camp, occupant, {}, occupant->level() * 10 + relation};
    const bool isFort = spot.type == CellType::Fort;
    return {cid, spot.type, nullptr, spot, isFort ? kFinishedFort + Long(relationTo(viewer, spot.id)) : spot.id};
}

std::vector<Sight> sightsIn(Player& viewer, int area) {
    const Realm realm(viewer);
    // Cheap first sieve: sightOf searches all players and marches, so it is called only for cells
    // that may show something.
    std::set<int> inhabited;
    for (Player* player : realm.players()) inhabited.insert(homeOf(*player));
    for (const March& march : realm.marches()) inhabited.insert(march.to());

    std::vector<Sight> sights;
    for (int i = 0; i < kAreaSize * kAreaSize; ++i) {
        const int cid = cellId(areaOrigin(area) + CellXY{i % kAreaSize, i / kAreaSize}, realm.width);
        if (cid == 0 || (!inhabited.contains(cid) && realm.spotAt(cid).type == CellType::Empty)) continue;
        // The set also holds the targets of marches still under way, where there may be nothing to
        // see yet, so the type is tested again.
        if (const Sight sight = sightOf(viewer, cid); sight.type != CellType::Empty) sights.push_back(sight);
    }
    return sights;
}

std::set<int> areasCrossed(March march) {
    const int width = Realm(*march.owner).width;
    const CellXY a = cellXY(march.from(), width), b = cellXY(march.to(), width);
    // One step per cell along the longer axis, so neighbouring samples lie at most a cell apart.
    // From (0,0) to (10,4) there are 10 steps, and the fifth is (5,2). The minimum of 1 avoids
    // dividing by zero when both ends are the same cell.
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    std::set<int> areas;
    for (int i = 0; i <= steps; ++i) areas.insert(areaOf(a + CellXY{(b.x - a.x) * i / steps, (b.y - a.y) * i / steps}));
    return areas;
}

std::vector<int> towersIn(const Realm& realm, int area) {
    std::vector<int> towers;
    // The room world has no districts, hence the empty list.
    for (const Site& district : realm.inRoom ? Sites() : districts()) {
        for (const int cid : district.corners()) {
            if (areaOf(cid, realm.width) == area) towers.push_back(cid);
        }
    }
    return towers;
}

Message cellPush(Player& viewer, const Sight& sight) {
    const PushedArea where{kServerId, areaOf(sight.cid, Realm(viewer).width)};
    if (sight.type == CellType::Empty || sight.type == CellType::Fort) return {};
    if (sight.type == CellType::Npc) {
        return encode(kNpcPush, viewer.uid(),
                      {npcReason(sight.spot, viewer.server.now()), {sight.cid, sight.spot.id, sight.spot.left}, where});
    }
    const Player* owner = sight.owner;
    // A field nobody gathers on is told with empty names and zeros.
    const SpotOwner told{tagOf(owner), owner ? owner->name() : "", owner ? owner->myinfo["power"] : 0, uidOf(owner),
                         allianceOf(owner)};
    if (sight.type == CellType::City) {
        return encode(kCityPush, viewer.uid(),
                      {MapReason::Changed, sight.cid, sight.avatar, int(sight.baseInfo), told, where});
    }
    return encode(sight.type == CellType::Camp ? kCampPush : kFieldPush, viewer.uid(),
                  {MapReason::Changed, sight.cid, sight.avatar, told, where});
}

// The caller names the area, since one march can cross several and needs a push for each.
Message marchPush(Player& viewer, March march, int area) {
    const Player* owner = march.owner;
    return encode(kMarchPush, viewer.uid(),
                  {MapReason::Changed,
                   marchSighting(viewer, march),
                   tagOf(owner),
                   owner->name(),
                   owner->uid(),
                   allianceOf(owner),
                   {kServerId, area}});
}

HoldSighting holdSighting(Server& server, const SiteHold& hold) {
    const auto alliance = allianceRow(server, hold.alliance);
    return {SiteState(hold.state),      hold.until,       hold.alliance, alliance.text("unionflag"),
            alliance.text("unionname"), alliance["totem"]};
}

Message strongholdPush(Player& viewer, const Site& site) {
    const SiteHold hold = Realm(viewer).holdAt(site.gid1()).value();
    return encode(kStrongholdPush, viewer.uid(),
                  {.reason = MapReason::Changed,
                   .cid = site.gid1(),
                   .id = int(site.id),
                   .hold = holdSighting(viewer.server, hold),
                   .defState = int(hold.defState),
                   .where = {kServerId, areaOf(site.anchor)}});
}

Message towerPush(Player& viewer, int cid) {
    const Realm realm(viewer);
    return encode(kStrongholdTowerPush, viewer.uid(),
                  {MapReason::Changed, towerSighting(realm, cid), {kServerId, areaOf(cid, realm.width)}});
}

Message asRemoval(const Message& push) {
    std::vector<Field> fields = push.fields();
    // at() throws for a message with fewer than two fields, so an empty result of cellPush must
    // not be passed in.
    fields.at(1) = MapReason::Removed;
    return Message(push.getCmd(), fields);
}

// The sights must be those of the same area, as sightsIn returns them; their cells are not checked
// here.
Message areaPush(Player& viewer, int area, const std::vector<Sight>& sights) {
    const Realm realm(viewer);
    AreaSights told{.server = kServerId, .area = area};
    std::set<Id> owners;
    for (const auto& [cid, type, owner, spot, avatar, baseInfo] : sights) {
        owners.insert(uidOf(owner));
        if (type == CellType::Resource) told.resources.push_back({cid, avatar, uidOf(owner)});
        if (type == CellType::City) told.cities.push_back({cid, avatar, int(baseInfo), uidOf(owner)});
        if (type == CellType::Camp) told.camps.push_back({cid, avatar, uidOf(owner)});
        // An NPC just beaten is left out, though cellPush still reports it while its fight is
        // shown.
        if (type == CellType::Npc && spot.left > 0) told.npcs.push_back({cid, spot.id, spot.left});
        if (type != CellType::Fort) continue;
        told.forts.push_back({cid, avatar, spot.id, allianceRow(realm.server, spot.id).text("unionflag")});
    }
    for (const March& march : realm.marches()) {
        // Marches that hold a cell already appear as a camp or on a field. A moving one counts
        // even if it starts and ends outside the area, as long as its path crosses it.
        if (!march.isMoving() || !areasCrossed(march).contains(area)) continue;
        told.marches.push_back({marchSighting(viewer, march), march.owner->uid()});
        owners.insert(march.owner->uid());
    }
    // Has to follow both loops, which collect the owners of cells and of marches.
    addOwners(realm.server, owners, told);
    for (const int cid : towersIn(realm, area)) told.towers.push_back(towerSighting(realm, cid));
    return encode(kAreaPush, viewer.uid(), told);
}

}  // namespace qelt::server
