// The requests of timed activities, the cross-server battlefield, and strongholds and district cores.
#pragma once

#include "protocol/declared.h"
#include "protocol/items.h"
#include "protocol/world.h"

namespace qelt {

enum class RoomRanking { Players = 35, Alliances = 126 };
enum class StoreOperation { List = 0, Buy = 1 };
enum class DistrictTechAction { List = 0, Donate = 1 };

// Activities

inline constexpr RequestId<NoFields> kActivityLists{0x056};

// A goal of a level activity: how many have reached it, and how many may.
struct LevelGoal {
    Count player = 0, Max = 0;
    static auto fields(auto& m) { return std::tie(m.player, m.Max); }
};
struct LevelActivityRow {
    Id id = 0;
    Seconds startTime = 0, endTime = 0;
    Count point = 0;
    std::array<Long, 4> reserved{};
    std::array<LevelGoal, 4> goals{};
    std::array<Long, 8> reservedAfter{};
    static auto fields(auto& m) {
        return std::tie(m.id, m.startTime, m.endTime, m.point, m.reserved, m.goals, m.reservedAfter);
    }
};
struct LevelActivityRows {
    std::vector<LevelActivityRow> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<NoFields, LevelActivityRows> kLevelActivities{0x04c};
inline constexpr RequestId<NoFields, CodeOnly> kMonsterRush{0x178};

struct RankedActivityOrder {
    Id realId = 0;
    static auto fields(auto& m) { return std::tie(m.realId); }
};
// A server of the group that an activity across servers ranks.
struct RankedServer {
    Long rank = 0;
    Long ServerId = 0;
    SuperLong point{};
    std::array<Long, 8> kuabaoliu{};  // reserved
    static auto fields(auto& m) { return std::tie(m.rank, m.ServerId, m.point, m.kuabaoliu); }
};
// One ranked activity's figures for the player; `bast…` are the week's medal ranking's, `kua…` those across servers.
struct RankedActivityState {
    Long type = 0;
    Id id = 0;
    Seconds startTime = 0, endTime = 0;
    Id realId = 0;
    Long iskua = 0;
    std::array<Long, 3> reserved{};
    Seconds bastStartTime = 0, bastEndTime = 0;
    SuperLong bastPoint{};
    Long bastRank = 0;
    Long joinLevel = 0;
    SuperLong activePoint{};
    Long activeRank = 0;
    Long kuaRank = 0;
    Id kuaRewardId = 0;
    std::array<Long, 8> reservedAfter{};
    std::vector<RankedServer> ServerInfo;
    static auto fields(auto& m) {
        return std::tie(m.type, m.id, m.startTime, m.endTime, m.realId, m.iskua, m.reserved, m.bastStartTime,
                        m.bastEndTime, m.bastPoint, m.bastRank, m.joinLevel, m.activePoint, m.activeRank, m.kuaRank,
                        m.kuaRewardId, m.reservedAfter, m.ServerInfo);
    }
};
inline constexpr RequestId<RankedActivityOrder, RankedActivityState> kRankedActivity{0x057};

// A place of a medal ranking.
struct MedalPlace {
    Long rank = 0;
    Id userid = 0;
    Long serverid = 0;
    Id ico = 0;
    Name name;
    Text<3> tag;  // of their alliance
    SuperLong point{};
    Long flg = 0;
    std::array<Long, 3> baoliu{};  // reserved
    static auto fields(auto& m) {
        return std::tie(m.rank, m.userid, m.serverid, m.ico, m.name, m.tag, m.point, m.flg, m.baoliu);
    }
};

// The page after the rows already held.
struct MedalRankingOrder {
    Count rowsHeld = 0;
    static auto fields(auto& m) { return std::tie(m.rowsHeld); }
};
// The week's, with whether this is its last page and the player's own place and medals.
struct MedalPage {
    Seconds startTime = 0, endTime = 0;
    bool last = false;
    Long mingci = 0;
    SuperLong point{};
    std::vector<MedalPlace> places;
    static auto fields(auto& m) { return std::tie(m.startTime, m.endTime, m.last, m.mingci, m.point, m.places); }
};
inline constexpr RequestId<MedalRankingOrder, MedalPage> kMedalRanking{0x059};

// How many weeks back, from 0.
struct PastMedalRankingOrder {
    Long cursor = 0;
    static auto fields(auto& m) { return std::tie(m.cursor); }
};
// `pos` is the cursor of the week before it.
struct PastMedalPage {
    Long pos = 0;
    Seconds startTime = 0, endTime = 0;
    std::vector<MedalPlace> places;
    static auto fields(auto& m) { return std::tie(m.pos, m.startTime, m.endTime, m.places); }
};
inline constexpr RequestId<PastMedalRankingOrder, PastMedalPage> kPastMedalRanking{0x05a};

struct TodayEventOrder {
    Long event = 0;
    static auto fields(auto& m) { return std::tie(m.event); }
};
struct TodayEventState {
    Id id = 0;
    Count count = 0;
    Seconds end = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.count, m.end); }
};
inline constexpr RequestId<TodayEventOrder, TodayEventState> kTodayEvent{0x05c};

// The battlefield

struct BattleRoom {
    Long room = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.room, m.unused); }
};
inline constexpr RequestId<BattleRoom, CodeOnly> kRoomSignUp{0x301};
// The room entered; for a room (above 0), the city's cell in it follows.
struct RoomEntered {
    Long room = 0;
    static auto fields(auto& m) { return std::tie(m.room); }
};
inline constexpr RequestId<BattleRoom, RoomEntered> kEnterRoom{0x302};

struct RoomRankingOrder {
    Long room = 0;
    RoomRanking kind{};
    Long lastShown = 0;
    static auto fields(auto& m) { return std::tie(m.room, m.kind, m.lastShown); }
};
// A lord of the room, or an alliance: then its id, totem and name stand in the lord's places.
struct RoomRankRow {
    Long user_rank = 0;
    Long user_serverid = 0;
    Id user_id = 0;
    Id user_pic = 0;
    Name user_name;
    Text<3> union_short;
    Name union_name;
    SuperLong value{};
    std::array<Long, 4> reserved{};
    static auto fields(auto& m) {
        return std::tie(m.user_rank, m.user_serverid, m.user_id, m.user_pic, m.user_name, m.union_short, m.union_name,
                        m.value, m.reserved);
    }
};
struct RoomRankRows {
    Long roomid = 0;
    RoomRanking type{};
    Seconds startime = 0, endtime = 0;
    bool ifLast = false;
    Long myRank = 0;
    SuperLong myPower{};
    std::vector<RoomRankRow> rows;
    static auto fields(auto& m) {
        return std::tie(m.roomid, m.type, m.startime, m.endtime, m.ifLast, m.myRank, m.myPower, m.rows);
    }
};
inline constexpr RequestId<RoomRankingOrder, RoomRankRows> kRoomRanking{0x303};

// Strongholds and district cores

struct StrongholdWarDetailOrder {
    Id stronghold = 0;
    static auto fields(auto& m) { return std::tie(m.stronghold); }
};
// An alliance that contends for a stronghold.
struct StrongholdContender {
    Id unionid = 0;
    MapTag tag;
    MapName name;
    Id badge = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.unionid, m.tag, m.name, m.badge, m.unused); }
};
// Who holds the stronghold and since when, the soldiers in it, its room and their power, and its contenders.
struct StrongholdWarShown {
    Id stronghold = 0;
    HoldSighting hold;
    Seconds heldSince = 0;  // 0 when nobody holds it
    std::array<Long, 2> unused{};
    Count army = 0, room = 0;
    Count power = 0;
    std::array<Long, 6> reserved{};
    std::vector<StrongholdContender> contenders;
    static auto fields(auto& m) {
        return std::tie(m.stronghold, m.hold, m.heldSince, m.unused, m.army, m.room, m.power, m.reserved, m.contenders);
    }
};
inline constexpr RequestId<StrongholdWarDetailOrder, StrongholdWarShown> kStrongholdWarDetail{0x05f};

// A stronghold's stores of items and of resource sites.
struct StoreOrder {
    StoreOperation operation{};
    Long pos = 0;
    Id stronghold = 0;
    static auto fields(auto& m) { return std::tie(m.operation, m.pos, m.stronghold); }
};
// A row of a store: what it sells, its price in contribution, what it requires (the item store: a rank in the
// alliance; the mine store: a city level), how many were bought and how many may be.
struct StoreRow {
    Id id = 0;
    Count price = 0;
    Long requirement = 0;
    Count bought = 0, stock = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.price, m.requirement, m.bought, m.stock); }
};
// The store after the operation: when it may sell again, the contribution left, the item bought and how many of it
// are held, and its rows.
struct ItemStoreShown {
    StoreOperation operation{};
    Id stronghold = 0;
    Seconds cooldown = 0;
    Count contribution = 0;
    HeldItem bought;
    std::vector<StoreRow> rows;
    static auto fields(auto& m) {
        return std::tie(m.operation, m.stronghold, m.cooldown, m.contribution, m.bought, m.rows);
    }
};
inline constexpr RequestId<StoreOrder, ItemStoreShown> kItemStore{0x17d};
// As the item store, with the resource site bought and its cell in place of the item.
struct MineStoreShown {
    StoreOperation operation{};
    Id stronghold = 0;
    Seconds cooldown = 0;
    Count contribution = 0;
    Id field = 0;
    Id cell = 0;
    std::vector<StoreRow> rows;
    static auto fields(auto& m) {
        return std::tie(m.operation, m.stronghold, m.cooldown, m.contribution, m.field, m.cell, m.rows);
    }
};
inline constexpr RequestId<StoreOrder, MineStoreShown> kMineStore{0x17e};

struct DistrictTech {
    DistrictTechAction action{};
    Id core = 0;
    Id technology = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.core, m.technology); }
};
// A technology of a district core: its level and experience, the experience of the next level, and its effect now
// and at the next level.
struct DistrictTechRecord {
    Id id = 0;
    Long level = 0;
    Count exp = 0, nextexp = 0;
    Long can = 0, nextcan = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.level, m.exp, m.nextexp, m.can, m.nextcan); }
};
// The action repeated, the contribution it gained and the contribution held, and every technology of the core.
// `type` is the action, `id` the core, `tecid` the technology donated to, `getgong` and `nowgong` the contribution.
struct DistrictTechShown {
    DistrictTechAction type{};
    Id id = 0;
    Id tecid = 0;
    Count getgong = 0, nowgong = 0;
    std::vector<DistrictTechRecord> tec;
    static auto fields(auto& m) { return std::tie(m.type, m.id, m.tecid, m.getgong, m.nowgong, m.tec); }
};
inline constexpr RequestId<DistrictTech, DistrictTechShown> kDistrictTech{0x147};

}  // namespace qelt
