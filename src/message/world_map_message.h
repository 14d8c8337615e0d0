// The world map's requests and replies. Its pushes are in world_pushes.h.
#pragma once

#include "message/answer.h"
#include "native/map_content.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/world.h"
#include "state/site_records.h"

namespace qelt {

// Binds the pushes' readers too.
void world_addEventListener();

// The subscription to the areas around a cell. Post it: no overlay waits for its answer.

struct MapQueryResult {
    Code ret;
    Seconds keepTime = 0;  // when the subscription lapses
    std::vector<Long> lapsedAreas = {};
};
inline constexpr Reply<MapQueryResult> Qmb_map_query_message{kMapQuery.reply()};
Message mapQueryRequest(int cid);  // 0 drops it

// The details of a cell

// The cell and its owner, or whoever gathers on it.
struct CellDetail {
    Code code;
    int cid = 0;
    Id unionid = 0;
    std::string unionName = {};
    std::string tag = {};
    Id uid = 0;
    std::string name = {};
    Id face = 0;
    int level = 0;
    int vip = 0;
    Count power = 0;
    Count kills = 0;
};

struct ResourceDetail : CellDetail {
    int type = 0;
    int fieldLevel = 0;
    Count left = 0;
    Count speed = 0;  // an hour
    Count carry = 0;
    Count gathered = 0;
};

struct CityDetail : CellDetail {
    std::string cityName = {};
    int cityLevel = 0;
};

struct PeekResult {
    Code code;
    CellRecord cell = {};
};

inline constexpr Reply<ResourceDetail> Qmb_map_MapGetResourceDetail{kResourceDetail.reply()};
inline constexpr Reply<CityDetail> Qmb_map_MapGetCityDetail{kCityDetail.reply()};
inline constexpr Reply<CellDetail> Qmb_map_MapGetCampDetail{kCampDetail.reply()};
inline constexpr Reply<PeekResult> Qmb_map_peek{kPeek.reply()};
Message resourceDetailRequest(int cid);
Message cityDetailRequest(int cid);
Message campDetailRequest(int cid);
Message peekRequest(int cid);  // for a cell whose area has not come

// Moving the city, and marches

using CityMoveResult = Answer<CityMoved>;

using ReinforceRoom = Answer<ReinforceRoomLeft>;  // a capacity of 0 without an embassy

inline constexpr Reply<CityMoveResult> Qmb_map_CityMove{kCityMove.reply()};
inline constexpr Reply<Code> Qmb_map_MarchSpeedup{kMarchSpeedup.reply()};
inline constexpr Reply<ReinforceRoom> Qmb_chuzheng_limit{kReinforceRoom.reply()};
Message cityMoveRequest(Id item, int cid);
Message marchSpeedupRequest(SpeedupPayment payment, Id march, Id item);
Message reinforceRoomRequest(Id player);

// Bookmarks

struct Bookmark {
    BookmarkKind type = BookmarkKind::Saved;
    int cid = 0;
    Seconds time = 0;
    std::string name = {};
};

struct BookmarkResult {
    Code code;
    BookmarkOp opType = BookmarkOp::Add;
    Bookmark bookmark = {};
};

struct BookmarkList {
    Code code;
    std::vector<Bookmark> bookmarks = {};
};

inline constexpr Reply<BookmarkResult> Qmb_map_BookMarkAction{kBookmark.reply()};
inline constexpr Reply<BookmarkList> Qmb_map_GetBookMarkLists{kBookmarkList.reply()};
Message bookmarkRequest(BookmarkOp operation, int cid, std::string_view name);
Message bookmarkListRequest();

// The overview

using AllyMap = Answer<AllyCities>;  // its `gid` is the leader's city

struct StrongholdList {
    Code code;
    std::vector<StrongholdEntry> strongholds = {};
};

inline constexpr Reply<AllyMap> Qmb_map_getAllyMap{kAllyMap.reply()};
inline constexpr Reply<StrongholdList> Qmb_map_GetStrongholdLists{kStrongholdList.reply()};
inline constexpr Reply<StrongholdList> Qmb_map_GetMyStrongholdLists{kMyStrongholdList.reply()};
Message allyMapRequest(Id unionid);
Message strongholdListRequest();
Message myStrongholdListRequest();

}  // namespace qelt
