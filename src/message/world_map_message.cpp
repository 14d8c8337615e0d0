/*
 * Builds the world map's requests and turns their answers into results for the listeners. A reader
 * takes the code first and decodes the body only if that is good, so after a refusal the other
 * fields keep their defaults. Two readers also change the player's state in `dd`: moving the city
 * and speeding up a march. The rest only return what they read. The request functions send nothing
 * themselves; the caller gets the message back.
 */
#include "message/world_map_message.h"

#include "framework/net_layer.h"
#include "message/pushes/common.h"
#include "message/request.h"
#include "message/world_pushes.h"
#include "protocol/world.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

MapQueryResult mapQueryAction(Message& m) {
    MapQueryResult r{.ret = m.getCode()};
    if (!r.ret.ok()) return r;
    auto watched = decode<AreasWatched>(m);
    r.keepTime = watched.keepTime;
    // `watched` is not const, so that the list can be moved out of it instead of copied.
    r.lapsedAreas = std::move(watched.lapsedAreas);
    return r;
}

// Takes the base type, so one function serves fields, cities and camps; `code` is left alone.
// `level` is the owner's here: the cell's own level goes to `fieldLevel` or `cityLevel`, which the
// callers fill.
void fillHead(CellDetail& r, const CellHead& head) {
    const CellOwner& owner = head.owner;
    r.cid = head.cid;
    r.unionid = owner.unionid;
    r.unionName = owner.unionName;
    r.tag = owner.tag;
    r.uid = owner.uid;
    r.name = owner.name;
    r.face = owner.face;
    r.level = owner.level;
    r.vip = owner.vip;
    r.power = owner.power;
    r.kills = owner.kills;
}

ResourceDetail onMapGetResourceDetail(Message& m) {
    ResourceDetail r;
    r.code = m.getCode();
    if (!r.code.ok()) return r;
    const auto field = decode<FieldCell>(m);
    fillHead(r, field.head);
    r.type = field.type;
    r.fieldLevel = field.fieldLevel;
    r.left = field.left;
    r.speed = field.speed;
    r.carry = field.carry;
    r.gathered = field.gathered;
    return r;
}

CityDetail onMapGetCityDetail(Message& m) {
    CityDetail r;
    r.code = m.getCode();
    if (!r.code.ok()) return r;
    const auto city = decode<CityCell>(m);
    fillHead(r, city.head);
    r.cityName = city.cityName;
    r.cityLevel = city.cityLevel;
    return r;
}

CellDetail onMapGetCampDetail(Message& m) {
    CellDetail r;
    r.code = m.getCode();
    if (r.code.ok()) fillHead(r, decode<CellHead>(m));
    return r;
}

// The three kinds listed are matched by name, so their numbers may differ between the two enums.
// Any other number is carried over as it is, which is right only while both enums number the
// remaining kinds alike.
CellType cellTypeOf(PeekedType type) {
    switch (type) {
        case PeekedType::City: return CellType::City;
        case PeekedType::Resource: return CellType::Resource;
        case PeekedType::Npc: return CellType::Npc;
        default: return CellType(type);
    }
}

PeekResult onMapGetTileDetail(Message& m) {
    PeekResult r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    const auto peeked = decode<Peeked>(m);
    CellRecord& cell = r.cell;
    cell.cid = peeked.cid;
    cell.type = cellTypeOf(peeked.type);
    cell.unionid = peeked.owner.unionid;
    cell.tag = peeked.owner.tag;
    cell.uid = peeked.owner.uid;
    cell.name = peeked.owner.name;
    cell.power = peeked.owner.power;
    cell.level = peeked.level;
    cell.avatar = peeked.avatar;
    // For a field, the level from the answer is replaced by the one in the config, found by the
    // avatar divided by the scale. `describeField` in world_pushes.cpp uses the same key, so a
    // peeked field and a pushed one show the same level.
    if (cell.type == CellType::Resource) cell.level = dd.cfgWorldRes[cell.avatar / kFieldAvatarScale].level;
    return r;
}

CityMoveResult onCityMove(Message& m) {
    const auto moved = readAnswer<CityMoved>(m);
    // Must come before the writes below: a refused move has no new cell, gold or item count to
    // store.
    if (!moved.code.ok()) return moved;
    dd.mycity.set("cid", moved.cid);
    dd.gold(moved.gold);
    setToolCount(moved.item, moved.itemCount);
    return moved;
}

Code onMarchSpeedup(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto sped = decode<MarchSpedUp>(m);
    const SpedMarch& march = sped.march;
    // A speedup paid without an item has 0 here and no holding to update. The gold is written
    // either way.
    if (sped.item > 0) setToolCount(sped.item, sped.itemCount);
    dd.gold(sped.gold);
    // The march is found by its id, and only these eight columns are handed over. The listeners
    // get just the code, so they have to read the new times from `dd.myTroops`.
    pushes::assignColumns(dd.myTroops.findRow("id", march.id), {{"id", march.id},
                                                                {"type", march.type},
                                                                {"state", march.state},
                                                                {"from", march.from},
                                                                {"to", march.to},
                                                                {"start", march.start},
                                                                {"arrival", march.arrival},
                                                                {"hid", march.hid}});
    return code;
}

ReinforceRoom onGetMemberReinforceInfo(Message& m) {
    return readAnswer<ReinforceRoomLeft>(m);
}

template <int Width>
Bookmark bookmarkOf(const BookmarkRecord<Width>& record) {
    // `Width` differs by message but does not affect the result, so the template serves both the
    // answer to one change and the list. The values are given by position, in the order of the
    // fields of `Bookmark`.
    return {record.type, record.cid, record.time, record.name};
}

BookmarkResult onBookMarkAction(Message& m) {
    BookmarkResult r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    const auto done = decode<BookmarkDone>(m);
    // The operation comes back with the bookmark, so a listener can tell what was done without
    // remembering its request.
    r.opType = done.operation;
    r.bookmark = bookmarkOf(done.bookmark);
    return r;
}

BookmarkList onGetBookMarkLists(Message& m) {
    BookmarkList r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    for (const auto& row : decode<Bookmarks>(m).rows) r.bookmarks.push_back(bookmarkOf(row));
    return r;
}

AllyMap onGetAllyMap(Message& m) {
    return readAnswer<AllyCities>(m);
}

StrongholdList onMapGetStrongholdLists(Message& m) {
    StrongholdList r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    for (const StrongholdListed& row : decode<StrongholdsListed>(m).rows) {
        const HoldSighting& hold = row.hold;
        // Given by position, so the order must match the fields of `StrongholdEntry`. The id
        // belongs to the listed row, and the other six values come from its `hold`.
        r.strongholds.push_back({row.id, hold.state, hold.until, hold.unionid, hold.tag, hold.name, hold.badge});
    }
    return r;
}

}  // namespace

Message mapQueryRequest(int cid) {
    // The empty braces leave the first field at its default and put the cell in the second. The
    // three detail requests below have the same form.
    return request(kMapQuery, {{}, cid});
}

Message resourceDetailRequest(int cid) {
    return request(kResourceDetail, {{}, cid});
}

Message cityDetailRequest(int cid) {
    return request(kCityDetail, {{}, cid});
}

Message campDetailRequest(int cid) {
    return request(kCampDetail, {{}, cid});
}

Message peekRequest(int cid) {
    // Here the cell is the first field, with nothing before it.
    return request(kPeek, {cid});
}

Message cityMoveRequest(Id item, int cid) {
    return request(kCityMove, {item, cid});
}

Message marchSpeedupRequest(SpeedupPayment payment, Id march, Id item) {
    return request(kMarchSpeedup, {payment, march, item});
}

Message reinforceRoomRequest(Id player) {
    return request(kReinforceRoom, {player});
}

Message bookmarkRequest(BookmarkOp operation, int cid, std::string_view name) {
    // The kind is fixed, so callers choose the operation, the cell and the name, but cannot send
    // another kind.
    return request(kBookmark, {operation, BookmarkKind::Saved, cid, name});
}

Message bookmarkListRequest() {
    return request(kBookmarkList);
}

Message allyMapRequest(Id unionid) {
    return request(kAllyMap, {unionid});
}

Message strongholdListRequest() {
    return request(kStrongholdList);
}

Message myStrongholdListRequest() {
    return request(kMyStrongholdList);
}

// `qz.net` must be set by now, since it is dereferenced at once.
void world_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_map_query_message, mapQueryAction);
    net.addEventListener(Qmb_map_MapGetResourceDetail, onMapGetResourceDetail);
    net.addEventListener(Qmb_map_MapGetCityDetail, onMapGetCityDetail);
    net.addEventListener(Qmb_map_MapGetCampDetail, onMapGetCampDetail);
    net.addEventListener(Qmb_map_peek, onMapGetTileDetail);
    net.addEventListener(Qmb_map_CityMove, onCityMove);
    net.addEventListener(Qmb_map_MarchSpeedup, onMarchSpeedup);
    net.addEventListener(Qmb_chuzheng_limit, onGetMemberReinforceInfo);
    net.addEventListener(Qmb_map_BookMarkAction, onBookMarkAction);
    net.addEventListener(Qmb_map_GetBookMarkLists, onGetBookMarkLists);
    net.addEventListener(Qmb_map_getAllyMap, onGetAllyMap);
    net.addEventListener(Qmb_map_GetStrongholdLists, onMapGetStrongholdLists);
    // The player's own strongholds come in the same form as the full list, so one reader serves
    // both. Listeners tell the two apart by the reply they are bound to.
    net.addEventListener(Qmb_map_GetMyStrongholdLists, onMapGetStrongholdLists);
    worldPushes_addEventListener();
}

}  // namespace qelt
