#include "message/world_map_message.h"

#include "framework/net_layer.h"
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
    m.read(r.keepTime);
    r.lapsedAreas = m.getLongs(m.getCount());
    return r;
}

bool readDetailHead(Message& m, CellDetail& r) {
    r.code = m.getCode();
    if (!r.code.ok()) return false;
    m.skip();  // the server's id
    m.read(r.cid, r.unionid);
    r.unionName = m.getString(kMapNameWidth);
    r.tag = m.getString(kMapTagWidth);
    m.read(r.uid);
    r.name = m.getString(kMapNameWidth);
    m.read(r.face, r.level, r.vip, r.power, r.kills);
    return true;
}

ResourceDetail onMapGetResourceDetail(Message& m) {
    ResourceDetail r;
    if (readDetailHead(m, r)) m.read(r.type, r.fieldLevel, r.left, r.speed, r.carry, r.gathered);
    return r;
}

CityDetail onMapGetCityDetail(Message& m) {
    CityDetail r;
    if (!readDetailHead(m, r)) return r;
    r.cityName = m.getString(kMapNameWidth);
    m.read(r.cityLevel);
    return r;
}

CellDetail onMapGetCampDetail(Message& m) {
    CellDetail r;
    readDetailHead(m, r);
    return r;
}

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
    CellRecord& cell = r.cell;
    m.read(cell.cid);
    cell.type = cellTypeOf(m.get<PeekedType>());
    m.read(cell.unionid);
    m.getString(kMapNameWidth);
    cell.tag = m.getString(kMapTagWidth);
    m.read(cell.uid);
    cell.name = m.getString(kMapNameWidth);
    m.skip(3);
    m.read(cell.power);
    m.skip();
    m.read(cell.level, cell.avatar);
    if (cell.type == CellType::Resource) cell.level = dd.cfgWorldRes[cell.avatar / kFieldAvatarScale].level;
    return r;
}

CityMoveResult onCityMove(Message& m) {
    CityMoveResult r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    Long cid = 0;
    Count gold = 0, itemCount = 0;
    m.read(cid, gold, r.item, itemCount);
    dd.mycity.set("cid", cid);
    dd.gold(gold);
    setToolCount(r.item, itemCount);
    return r;
}

Code onMarchSpeedup(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    m.skip();  // the payment
    Id item = 0;
    Count itemCount = 0, gold = 0;
    m.read(item, itemCount, gold);
    const NetTable march = m.getRow(NetTable::plain({"id", "type", "state", "from", "to", "start", "arrival", "hid"}));
    if (item > 0) setToolCount(item, itemCount);
    dd.gold(gold);
    dd.myTroops.findRow("id", march["id"]).assign(march.row(1));
    return code;
}

ReinforceRoom onGetMemberReinforceInfo(Message& m) {
    ReinforceRoom r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    m.read(r.uid, r.capacity);
    m.skip();
    return r;
}

BookmarkResult onBookMarkAction(Message& m) {
    BookmarkResult r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    m.read(r.opType, r.bookmark.type, r.bookmark.cid, r.bookmark.time);
    r.bookmark.name = m.getString(kMapNameWidth);
    return r;
}

Bookmark readBookmark(Message& m) {
    return {m.get<BookmarkKind>(), m.getInt(), m.getLong(), m.getString(kBookmarkNameWidth)};
}

BookmarkList onGetBookMarkLists(Message& m) {
    BookmarkList r{.code = m.getCode()};
    if (r.code.ok()) r.bookmarks = m.getList(readBookmark);
    return r;
}

AllyMap::Member readMemberCell(Message& m) {
    const Id uid = m.getLong();
    m.skip(2);
    return {uid, m.getInt()};
}

AllyMap onGetAllyMap(Message& m) {
    AllyMap r{.code = m.getCode()};
    if (!r.code.ok()) return r;
    m.read(r.unionid);
    r.tag = m.getString(kMapTagWidth);
    m.getString(kMapNameWidth);
    m.skip(4);
    m.getSuperLong();
    m.skip(2);
    m.read(r.masterid);
    m.getString(kMapNameWidth);
    m.skip(2);
    m.read(r.gid);
    r.members = m.getList(readMemberCell);
    return r;
}

StrongholdEntry readStronghold(Message& m) {
    StrongholdEntry entry;
    m.read(entry.id, entry.state, entry.endTime, entry.unionid);
    entry.tag = m.getString(kMapTagWidth);
    entry.name = m.getString(kMapNameWidth);
    m.read(entry.ico);
    m.skip(3);
    return entry;
}

StrongholdList onMapGetStrongholdLists(Message& m) {
    StrongholdList r{.code = m.getCode()};
    if (r.code.ok()) r.strongholds = m.getList(readStronghold);
    return r;
}

}  // namespace

Message mapQueryRequest(int cid) {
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
    net.addEventListener(Qmb_map_GetMyStrongholdLists, onMapGetStrongholdLists);
    worldPushes_addEventListener();
}

}  // namespace qelt
