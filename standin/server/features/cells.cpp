// Questions about the map, and what a player does there without troops: moving the city, its skin, and bookmarks.
#include "protocol/events.h"
#include "protocol/world.h"
#include "standin/server/alliances.h"
#include "standin/server/world/bookmarks.h"
#include "standin/server/world/fights.h"
#include "standin/server/world/sights.h"
#include "standin/server/world/war_members.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"

namespace qelt::server {
namespace {

// The describe functions share this check, so a question about a cell that has since changed its
// kind is refused instead of answered with the wrong fields.
Sight sightAt(Request& r, const CellQuery& query, CellType expected) {
    const Sight sight = sightOf(r.player, Realm(r.player).checkedCell(query.cid));
    require(sight.type == expected, code::kNoTarget);
    return sight;
}

// `owner` may be null for a cell that belongs to nobody; an empty row then takes the place of the
// player's `myinfo`.
CellOwner ownerOf(Server& server, const Player* owner) {
    const auto alliance = allianceRow(server, allianceOf(owner));
    const ConstTableRow info = owner ? owner->myinfo.row(1) : ConstTableRow();
    return {.unionid = allianceOf(owner),
            .unionName = alliance.text("unionname"),
            .tag = tagOf(owner),
            .uid = info["uid"],
            .name = info.text("name"),
            .face = info["face"],
            .level = int(info["level"]),
            .vip = int(info["vip"]),
            .power = info["power"],
            .kills = info["kills"]};
}

CellHead headOf(Request& r, const Sight& sight) {
    return {kServerId, sight.cid, ownerOf(r.server, sight.owner)};
}

void describeField(Request& r, const CellQuery& q) {
    const Sight sight = sightAt(r, q, CellType::Resource);
    const WorldResRow& kind = r.server.config.cfgWorldRes[sight.spot.id];
    const March march = Realm(r.player).occupantOf(sight.cid);
    // What the march has gathered so far is not yet taken from the spot, so the reply subtracts
    // it: with 10,000 left and 2,500 gathered it shows 7,500. The march may be empty, which is why
    // carryOf is asked only when there is one.
    const Count gathered = gatheredBy(march, r.server.now());
    r.ok(FieldCell{headOf(r, sight), kind.type, kind.level, sight.spot.left - gathered, march.row[kRateColumn],
                   march ? carryOf(march, sight.spot) : 0, gathered});
}

void describeCity(Request& r, const CellQuery& q) {
    const Sight sight = sightAt(r, q, CellType::City);
    r.ok(CityCell{headOf(r, sight), sight.owner->mycity.text("name"), sight.owner->level()});
}

void describeNpc(Request& r, const CellQuery& q) {
    constexpr MonsterState kOpenToAttack = MonsterState::Open;
    const Sight sight = sightAt(r, q, CellType::Npc);
    // This is the full strength. `left` is a share of kFullBlood, so half of that shows half of
    // the strength; the multiplication comes first to keep the integer division from losing the
    // fraction.
    const Count health = npcStrength(r.server.config, sight.spot.id);
    r.ok(NpcCell{kServerId, sight.cid, sight.spot.id, health * sight.spot.left / kFullBlood, health, kOpenToAttack, 0});
}

void peek(Request& r, const Peek& a) {
    const Sight sight = sightOf(r.player, Realm(r.player).checkedCell(a.cid));
    // The cast serves the cell types that have the same number in both enumerations; City,
    // Resource and Npc are mapped by name below. An Npc also takes its level from the
    // configuration instead of `baseInfo`.
    auto type = PeekedType(sight.type);
    Long level = sight.baseInfo;
    if (sight.type == CellType::City) type = PeekedType::City;
    if (sight.type == CellType::Resource) type = PeekedType::Resource;
    if (sight.type == CellType::Npc) {
        type = PeekedType::Npc;
        level = r.server.config.cfgNpc[sight.spot.id].level;
    }
    r.ok(Peeked{sight.cid, type, ownerOf(r.server, sight.owner), int(level), sight.avatar});
}

void tellReinforcementRoom(Request& r, const ReinforceRoomOrder& a) {
    Player* host = r.server.findPlayer(a.player);
    require(host, code::kNoTarget);
    r.ok(ReinforceRoomLeft{host->uid(), reinforcementRoom(*host), host->effect(kEmbassyEffect)});
}

// The overview

void mapAlliance(Request& r, const AllyMapOrder& a) {
    const Id id = a.unionid;
    // Players may ask only about their own alliance. The test for a positive id refuses those
    // without one, and it also means that the asker is among the members, so the search for the
    // leader below has a result.
    require(id > 0 && id == allianceOf(&r.player));
    std::vector<Player*> members = membersOf(r.server, id);
    // The leader is the member with the highest `unionofficial`, and among equals the first in the
    // list.
    Player* leader = *std::ranges::max_element(members, {}, [](Player* p) { return p->myUnion["unionofficial"]; });
    const bool inRoom = Realm(r.player).inRoom;
    // The battlefield has its own map, so a leader who is on the other map than the asker is shown
    // with cell 0.
    const int leaderCell = Realm(*leader).inRoom == inRoom ? homeOf(*leader) : 0;
    // The leader goes because the reply names them separately, and members on the other map go
    // because their cells would mean nothing on this one.
    std::erase_if(members, [&](Player* p) { return p == leader || Realm(*p).inRoom != inRoom; });

    const auto alliance = allianceRow(r.server, id);
    AllyCities cities{.unionid = id,
                      .tag = tagOf(leader),
                      .name = alliance.text("unionname"),
                      .power = {alliance["power"]},
                      .masterid = leader->uid(),
                      .masterName = leader->name(),
                      .masterFace = leader->myinfo["face"],
                      .masterLevel = leader->level(),
                      .gid = leaderCell};
    for (Player* member : members) cities.members.push_back({.uid = member->uid(), .gid = homeOf(*member)});
    r.ok(cities);
}

void listStrongholds(Request& r, bool onlyOwn) {
    const Realm realm(r.player);
    StrongholdsListed list;
    for (const Site& site : realm.strongholdsAndCores()) {
        const SiteHold hold = realm.holdAt(site.gid1()).value();
        // The holder's relation to the asker decides, and without `onlyOwn` each site is listed
        // whoever holds it.
        if (onlyOwn && relationTo(r.player, hold.alliance) != Relation::Allied) continue;
        list.rows.push_back({.id = int(site.id), .hold = holdSighting(r.server, hold)});
    }
    r.ok(list);
}

void describeCore(Request& r, const CoreDetail& a) {
    constexpr Count kGarrisonRoom = 200'000;
    const Realm realm(r.player);
    const Sites cores = districtCores();
    const auto core = std::ranges::find(cores, a.core, &Site::id);
    require(core != cores.end(), code::kNoTarget);
    const SiteHold hold = realm.holdAt(core->gid1()).value();
    CoreDescribed shown{.core = core->id, .hold = holdSighting(r.server, hold), .defState = int(hold.defState)};
    for (const March& march : realm.marches()) {
        // Reinforcements count in every state but Returning, so troops still on their way to the
        // core are listed too.
        if (march.type() != MarchType::Reinforce || march.state() == MarchState::Returning) continue;
        if (march.to() != core->gid1()) continue;
        shown.garrison.push_back(warMember(*march.owner, armyOf(march), &march));
    }
    shown.soldiers = shown.total = reinforcementsAt(realm, core->gid1());
    shown.room = kGarrisonRoom;
    r.ok(shown);
}

// The city

void moveCity(Request& r, const CityMove& a) {
    // This teleport ignores the cell that the player asked for, although that cell must still be a
    // valid one to pass checkedCell.
    constexpr Id kRandomTeleport = 1003;
    constexpr int kTeleports = 18, kDistrictTeleports = 20;  // their `showtype`
    const Realm realm(r.player);
    const Id item = a.item;
    int cid = realm.checkedCell(a.cid);
    require(r.player.myTroops.empty(), code::kTroopsOutside);
    const auto kind = r.server.db.fetchLong("select showtype from cfg_props where id = ?", {item});
    // An item without a configuration row gives an empty `kind`, which matches neither number and
    // is refused.
    require(kind == kTeleports || kind == kDistrictTeleports);
    if (item == kRandomTeleport) {
        Random& dice = r.server.random;
        cid = realm.nearestFreeCell({dice.between(0, realm.width - 1), dice.between(0, realm.width - 1)});
    }
    // A district teleport needs a cell inside a district's strong space, the others open land.
    // This looks at the final cell, so it also covers the one drawn at random.
    const bool allowed = kind == kDistrictTeleports ? districtOfStrongSpace(cid) != nullptr : realm.isOpenLand(cid);
    require(allowed && realm.isVacant(cid), code::kCellTaken);
    // The item is used or bought only once the target has passed, so a taken cell costs nothing.
    useOrBuy(r.player, item);

    // Troops that stand in the city as reinforcements are sent home before it moves. They are
    // found by comparing their target with the city's cell, which would no longer match after
    // `cid` is set.
    for (const March& guest : realm.marches()) {
        if (guest.state() == MarchState::Reinforcing && guest.to() == homeOf(r.player)) sendHome(guest, r.server.now());
    }
    r.player.mycity.set("cid", cid);
    r.ok(CityMoved{cid, r.player.held(Resource::Gold), item, r.player.itemCount(item)});
}

// Gives the item that it took.
Id wearSkin(Player& player, Id skin) {
    const AppearanceRow* look = player.server.config.cfgAppearance.find(skin);
    require(look);
    player.charge({.item = look->itemid, .itemCount = 1});
    // Another skin starts afresh: start and end are both set to now, and the item's time is added
    // below. The same skin keeps its end and is extended. With an item of 86,400 seconds and 1,000
    // left, wearing the same skin again leaves 87,400, and a different one 86,400. The worn skin
    // must be compared before `skin` is overwritten.
    if (skinOf(player) != skin) player.number("skinStart") = player.number("skinEnd") = player.server.now();
    player.number("skin") = skin;
    player.number("skinEnd") +=
        player.server.db.fetchLong("select seconds from cfg_props where id = ?", {look->itemid}).value_or(0);
    return look->itemid;
}

void changeSkin(Request& r, const SetAvatar& a) {
    constexpr Long kWear = 1, kTakeOff = 9;
    Player& player = r.player;
    const Long kind = Long(a.action), skin = a.skin;
    // Any action other than wearing takes no item and reports item 0.
    const Id item = kind == kWear ? wearSkin(player, skin) : 0;
    if (kind == kTakeOff) player.number("skinEnd") = 0;
    // The skin is read again after the change, so the reply tells what is worn now, with both
    // times at 0 when there is none.
    const Id worn = skinOf(player);
    r.ok(AvatarShown{a.action,
                     worn,
                     worn ? player.number("skinStart") : 0,
                     worn ? player.number("skinEnd") : 0,
                     {int(item), player.itemCount(item)}});
}

void changeBookmark(Request& r, const BookmarkOrder& a) {
    constexpr Long kAdd = 1, kDelete = 3;
    constexpr int kMostBookmarks = 150;
    const Long operation = Long(a.operation), kind = Long(a.kind);
    const int cid = Realm(r.player).checkedCell(a.cid);
    const std::string& name = a.name;
    NetTable& marks = r.player.table(kBookmarks);
    if (operation == kAdd) {
        // The limit applies to bookmarks of all kinds together, and the same cell may be added
        // more than once.
        require(marks.rowCount() < kMostBookmarks);
        marks.append().set("type", kind).set("cid", cid).set("time", r.server.now()).set("name", name);
    } else {
        // A cell can have several: the one of that name goes, or else its first.
        ConstTableRow doomed;
        for (const auto mark : marks) {
            // The first mark of that kind and cell is taken as a fallback, and a later one
            // replaces it only if its name matches. With marks A and B on a cell, deleting B
            // removes B, while deleting an unknown name removes A.
            if (mark["type"] == kind && mark["cid"] == cid && (!doomed || mark.text("name") == name)) doomed = mark;
        }
        // This refuses both a cell without a matching mark and any operation other than adding or
        // deleting.
        require(operation == kDelete && doomed);
        marks.delRow(doomed.number());
    }
    r.ok(BookmarkDone{a.operation, {a.kind, cid, r.server.now(), name}});
}

}  // namespace

void cells(Server& server) {
    server.on(kCityDetail, describeCity);
    server.on(kResourceDetail, describeField);
    server.on(kCampDetail, [](Request& r, const CellQuery& q) { r.ok(headOf(r, sightAt(r, q, CellType::Camp))); });
    server.on(kMonsterDetail, describeNpc);
    server.on(kPeek, peek);
    server.on(kReinforceRoom, tellReinforcementRoom);
    server.on(kAllyMap, mapAlliance);
    // Both lists come from the same function and differ only in its flag, so a change to the rows
    // affects the two alike.
    server.on(kStrongholdList, [](Request& r) { listStrongholds(r, false); });
    server.on(kMyStrongholdList, [](Request& r) { listStrongholds(r, true); });
    server.on(kCoreDetail, describeCore);
    server.on(kCityMove, moveCity);
    server.on(kSetAvatar, changeSkin);
    server.on(kBookmark, changeBookmark);
    server.on(kBookmarkList, [](Request& r) {
        Bookmarks marks;
        for (const auto mark : r.player.table(kBookmarks)) {
            marks.rows.push_back({BookmarkKind(mark["type"]), int(mark["cid"]), mark["time"], mark.text("name")});
        }
        r.ok(marks);
    });
}

}  // namespace qelt::server
