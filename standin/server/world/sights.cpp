#include "standin/server/world/sights.h"
#include "protocol/pushes.h"

#include "standin/server/world/campaign.h"
#include "state/config/army_rows.h"

namespace qelt::server {
namespace {

enum Reason { Changed = 0, Removed = 1, Fought = 2, Beaten = 3 };

// A count and its rows.
struct Block {
    int count = 0;
    Message rows;

    template <class... Fields>
    void add(const Fields&... fields) {
        ++count;
        rows.add(fields...);
    }
};

Long relationDigit(Player& viewer, const Player* owner) {
    return Long(relationTo(viewer, allianceOf(owner)));
}

// 1 to 3 as most of its soldiers' type, 4 for siege engines, 5 for a scout.
Long figureOf(March march) {
    constexpr Long kSiege = 4, kScout = 5;
    const Army army = armyOf(march);
    const auto most = std::ranges::max_element(army, {}, &Army::value_type::second);
    if (most == army.end()) return kScout;
    return std::min<Long>(march.owner->server.config.cfgSoldier[most->first].type, kSiege);
}

Message marchFields(Player& viewer, March march) {
    const TableRow row = march.row;
    return Message(0, row["id"], figureOf(march) * 10 + relationDigit(viewer, march.owner), row["from"], row["to"],
                   row["start"], row["arrival"], row["type"], row["state"]);
}

Message towerFields(const Realm& realm, int cid) {
    constexpr Long kLevel = 1, kGuards = 20'000;
    const SiteHold hold = realm.holdAt(cid).value();
    const Count guards = TowerState(hold.state) == TowerState::Standing ? kGuards : 0;
    return Message(0, cid, hold.state, hold.until, kLevel, 0, hold.alliance, 0, guards, kGuards, 0);
}

Reason npcReason(const Spot& npc, Seconds now) {
    if (now >= npc.fought + Realm::kFightShown) return Changed;
    return npc.left > 0 ? Fought : Beaten;
}

Id uidOf(const Player* player) {
    return player ? player->uid() : 0;
}

void addOwners(Server& server, const std::set<Id>& uids, Block& unions, Block& users) {
    std::set<Id> listed;
    for (const Id uid : uids) {
        const Player* player = server.findPlayer(uid);
        if (!player) continue;
        const Id alliance = allianceOf(player);
        if (alliance > 0 && listed.insert(alliance).second)
            unions.add(alliance, FixedText{tagOf(player), kMapTagWidth});
        users.add(uid, alliance, player->myinfo["power"], FixedText{player->name(), kMapNameWidth});
    }
}

}  // namespace

Sight sightOf(Player& viewer, int cid) {
    constexpr Long kFinishedFort = 10'100;  // state 1, level 1
    const Realm realm(viewer);
    if (Player* city = realm.cityAt(cid)) {
        const Long marks =
            (isProtected(*city) ? kProtectedAvatar : 0) + (city->myinfo["GeneralPrisonerCnt"] > 0 ? kCaptiveAvatar : 0);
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
    std::set<int> inhabited;
    for (Player* player : realm.players()) inhabited.insert(homeOf(*player));
    for (const March& march : realm.marches()) inhabited.insert(march.to());

    std::vector<Sight> sights;
    for (int i = 0; i < kAreaSize * kAreaSize; ++i) {
        const int cid = cellId(areaOrigin(area) + CellXY{i % kAreaSize, i / kAreaSize}, realm.width);
        if (cid == 0 || (!inhabited.contains(cid) && realm.spotAt(cid).type == CellType::Empty)) continue;
        if (const Sight sight = sightOf(viewer, cid); sight.type != CellType::Empty) sights.push_back(sight);
    }
    return sights;
}

std::set<int> areasCrossed(March march) {
    const int width = Realm(*march.owner).width;
    const CellXY a = cellXY(march.from(), width), b = cellXY(march.to(), width);
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    std::set<int> areas;
    for (int i = 0; i <= steps; ++i) areas.insert(areaOf(a + CellXY{(b.x - a.x) * i / steps, (b.y - a.y) * i / steps}));
    return areas;
}

std::vector<int> towersIn(const Realm& realm, int area) {
    std::vector<int> towers;
    for (const Site& district : realm.inRoom ? Sites() : districts()) {
        for (const int cid : district.corners()) {
            if (areaOf(cid, realm.width) == area) towers.push_back(cid);
        }
    }
    return towers;
}

Message cellPush(Player& viewer, const Sight& sight) {
    const int area = areaOf(sight.cid, Realm(viewer).width);
    if (sight.type == CellType::Empty || sight.type == CellType::Fort) return {};
    if (sight.type == CellType::Npc) {
        return Message(kNpcPush, viewer.uid(), npcReason(sight.spot, viewer.server.now()), sight.cid, sight.spot.id,
                       sight.spot.left, kServerId, area);
    }
    const bool isCity = sight.type == CellType::City;
    Message push(isCity ? kCityPush : sight.type == CellType::Camp ? kCampPush : kFieldPush);
    push.add(viewer.uid(), Changed, sight.cid, sight.avatar);
    if (isCity) push.add(sight.baseInfo);
    const Player* owner = sight.owner;
    push.addString(tagOf(owner), kMapTagWidth).addString(owner ? owner->name() : "", kMapNameWidth);
    return push.add(owner ? owner->myinfo["power"] : 0, uidOf(owner), allianceOf(owner), kServerId, area);
}

Message marchPush(Player& viewer, March march, int area) {
    const Player* owner = march.owner;
    return Message(kMarchPush, viewer.uid(), Changed, marchFields(viewer, march).fields(),
                   FixedText{tagOf(owner), kMapTagWidth}, FixedText{owner->name(), kMapNameWidth}, owner->uid(),
                   allianceOf(owner), kServerId, area);
}

Message holdFields(Server& server, const SiteHold& hold) {
    const auto alliance = allianceRow(server, hold.alliance);
    return Message(0, hold.state, hold.until, hold.alliance, FixedText{alliance.text("unionflag"), kMapTagWidth},
                   FixedText{alliance.text("unionname"), kMapNameWidth}, alliance["totem"]);
}

Message strongholdPush(Player& viewer, const Site& site) {
    const SiteHold hold = Realm(viewer).holdAt(site.gid1()).value();
    return Message(kStrongholdPush, viewer.uid(), Changed, site.gid1(), site.id,
                   holdFields(viewer.server, hold).fields(), 0, hold.defState, 0, kServerId, areaOf(site.anchor));
}

Message towerPush(Player& viewer, int cid) {
    const Realm realm(viewer);
    return Message(kStrongholdTowerPush, viewer.uid(), Changed, towerFields(realm, cid).fields(), kServerId,
                   areaOf(cid, realm.width));
}

Message asRemoval(const Message& push) {
    std::vector<Field> fields = push.fields();
    fields.at(1) = Removed;
    return Message(push.getCmd(), fields);
}

Message areaPush(Player& viewer, int area, const std::vector<Sight>& sights) {
    const Realm realm(viewer);
    Block fields, cities, camps, marches, unions, users, forts, npcs, playerStrongholds, towers;
    std::set<Id> owners;
    for (const auto& [cid, type, owner, spot, avatar, baseInfo] : sights) {
        owners.insert(uidOf(owner));
        if (type == CellType::Resource) fields.add(cid, avatar, uidOf(owner));
        if (type == CellType::City) cities.add(cid, avatar, baseInfo, uidOf(owner));
        if (type == CellType::Camp) camps.add(cid, avatar, uidOf(owner));
        if (type == CellType::Npc && spot.left > 0) npcs.add(cid, spot.id, spot.left);
        if (type != CellType::Fort) continue;
        forts.add(cid, avatar, spot.id, FixedText{allianceRow(realm.server, spot.id).text("unionflag"), kMapTagWidth});
    }
    for (const March& march : realm.marches()) {
        if (!march.isMoving() || !areasCrossed(march).contains(area)) continue;
        marches.add(marchFields(viewer, march).fields(), march.owner->uid());
        owners.insert(march.owner->uid());
    }
    addOwners(realm.server, owners, unions, users);
    for (const int cid : towersIn(realm, area)) towers.add(towerFields(realm, cid).fields());

    Message push(kAreaPush, viewer.uid(), kServerId, area);
    for (const Block* block :
         {&fields, &cities, &camps, &marches, &unions, &users, &forts, &npcs, &playerStrongholds, &towers}) {
        push.add(block->count, block->rows.fields());
    }
    return push;
}

}  // namespace qelt::server
