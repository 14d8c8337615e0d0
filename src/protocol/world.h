// The requests of the world map: what stands on a cell, the areas the client watches, bookmarks, moving the city,
// speeding up marches, and the alliance's rallies.
#pragma once

#include "native/map_content.h"
#include "protocol/declared.h"
#include "state/rules/march.h"
#include "state/site_records.h"

namespace qelt {

enum class SpeedupPayment { OwnItem = 1, BuyItem = 2 };
enum class BookmarkOp { Add = 1, Delete = 3 };
enum class BookmarkKind { Saved = 1, Attack = 11, Attacked = 12, Gathering = 13 };
enum class WarType { Rally = 1, Defence = 2 };
enum class WarStatus { Gathering = 0, Marching = 1, Waiting = 2, Garrison = 3 };
enum class SlotPayment { Item = 1, Gold = 2 };

inline constexpr int kBookmarkNameWidth = 32;

using MapName = Text<kMapNameWidth>;
using MapTag = Text<kMapTagWidth>;

// Who holds a stronghold or a district core, as every message about one has it.
struct HoldSighting {
    SiteState state = SiteState::NotOpen;
    Seconds until = 0;  // the end of the state
    Id unionid = 0;
    MapTag tag;
    MapName name;
    Id badge = 0;
    static auto fields(auto& m) { return std::tie(m.state, m.until, m.unionid, m.tag, m.name, m.badge); }
};

// Cells

// What stands on a cell; also the areas around it that the client watches from now on, or none for cell 0.
struct CellQuery {
    std::array<Long, 2> unused{};
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.cid); }
};

// The owner of a cell, or whoever gathers on it; all empty for none.
struct CellOwner {
    Id unionid = 0;
    MapName unionName;
    MapTag tag;
    Id uid = 0;
    MapName name;
    Id face = 0;
    int level = 0;
    int vip = 0;
    Count power = 0;
    Count kills = 0;
    static auto fields(auto& m) {
        return std::tie(m.unionid, m.unionName, m.tag, m.uid, m.name, m.face, m.level, m.vip, m.power, m.kills);
    }
};

// What every detail of a cell starts with.
struct CellHead {
    Long server = 0;
    int cid = 0;
    CellOwner owner;
    static auto fields(auto& m) { return std::tie(m.server, m.cid, m.owner); }
};

struct CityCell {
    CellHead head;
    MapName cityName;
    int cityLevel = 0;
    static auto fields(auto& m) { return std::tie(m.head, m.cityName, m.cityLevel); }
};

struct FieldCell {
    CellHead head;
    int type = 0;
    int fieldLevel = 0;
    Count left = 0;
    Count speed = 0;  // an hour
    Count carry = 0;
    Count gathered = 0;
    static auto fields(auto& m) { return std::tie(m.head, m.type, m.fieldLevel, m.left, m.speed, m.carry, m.gathered); }
};

inline constexpr RequestId<CellQuery, CityCell> kCityDetail{0x00b};
inline constexpr RequestId<CellQuery, FieldCell> kResourceDetail{0x00c};
inline constexpr RequestId<CellQuery, CellHead> kCampDetail{0x00d};
enum class MonsterState { Open = 1, Shielded = 9 };
// An NPC: its health now and in full.
struct NpcCell {
    Long server = 0;
    int cid = 0;
    Id npcId = 0;
    Count nowHP = 0, MaxHP = 0;
    MonsterState state{};
    Seconds stateTime = 0;  // when the state ends
    static auto fields(auto& m) { return std::tie(m.server, m.cid, m.npcId, m.nowHP, m.MaxHP, m.state, m.stateTime); }
};
inline constexpr RequestId<CellQuery, NpcCell> kMonsterDetail{0x00e};

// The areas that the client no longer watches, and when the watch lapses unless asked again.
struct AreasWatched {
    Seconds keepTime = 0;
    std::vector<Long> lapsedAreas;
    static auto fields(auto& m) { return std::tie(m.keepTime, m.lapsedAreas); }
};
inline constexpr RequestId<CellQuery, AreasWatched> kMapQuery{0x142};

struct Peek {
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.cid); }
};
struct Peeked {
    int cid = 0;
    PeekedType type{};
    CellOwner owner;
    int level = 0;
    Long avatar = 0;
    static auto fields(auto& m) { return std::tie(m.cid, m.type, m.owner, m.level, m.avatar); }
};
inline constexpr RequestId<Peek, Peeked> kPeek{0x04f};

// How many soldiers the player's city can still take in.
struct ReinforceRoomOrder {
    Id player = 0;
    static auto fields(auto& m) { return std::tie(m.player); }
};
struct ReinforceRoomLeft {
    Id uid = 0;
    Count capacity = 0;  // 0 without an embassy
    Long embassy = 0;
    static auto fields(auto& m) { return std::tie(m.uid, m.capacity, m.embassy); }
};
inline constexpr RequestId<ReinforceRoomOrder, ReinforceRoomLeft> kReinforceRoom{0x04e};

// Where the members of the player's alliance live.
struct AllyMapOrder {
    Id unionid = 0;
    static auto fields(auto& m) { return std::tie(m.unionid); }
};
struct AllyCity {
    Id uid = 0;
    std::array<Long, 2> reserved{};
    int gid = 0;  // the cell of the city
    static auto fields(auto& m) { return std::tie(m.uid, m.reserved, m.gid); }
};
struct AllyCities {
    Id unionid = 0;
    MapTag tag;
    MapName name;
    std::array<Long, 4> reserved{};
    SuperLong power{};
    std::array<Long, 2> reservedAfter{};
    Id masterid = 0;
    MapName masterName;
    Id masterFace = 0;
    Long masterLevel = 0;
    int gid = 0;  // the leader's city; 0 where the leader is not on this map
    std::vector<AllyCity> members;
    static auto fields(auto& m) {
        return std::tie(m.unionid, m.tag, m.name, m.reserved, m.power, m.reservedAfter, m.masterid, m.masterName,
                        m.masterFace, m.masterLevel, m.gid, m.members);
    }
};
inline constexpr RequestId<AllyMapOrder, AllyCities> kAllyMap{0x04a};

struct StrongholdListed {
    int id = 0;
    HoldSighting hold;
    std::array<Long, 3> reserved{};
    static auto fields(auto& m) { return std::tie(m.id, m.hold, m.reserved); }
};
struct StrongholdsListed {
    std::vector<StrongholdListed> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<NoFields, StrongholdsListed> kStrongholdList{0x05e};
inline constexpr RequestId<NoFields, StrongholdsListed> kMyStrongholdList{0x060};

struct CityMove {
    Id item = 0;
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.cid); }
};
// Where the city stands now, the gold left, and the item used and how many of it are left.
struct CityMoved {
    Long cid = 0;
    Count gold = 0;
    Id item = 0;
    Count itemCount = 0;
    static auto fields(auto& m) { return std::tie(m.cid, m.gold, m.item, m.itemCount); }
};
inline constexpr RequestId<CityMove, CityMoved> kCityMove{0x137};

// Bookmarks

template <int Width>
struct BookmarkRecord {
    BookmarkKind type = BookmarkKind::Saved;
    int cid = 0;
    Seconds time = 0;
    Text<Width> name;
    static auto fields(auto& m) { return std::tie(m.type, m.cid, m.time, m.name); }
};

struct Bookmarks {
    std::vector<BookmarkRecord<kBookmarkNameWidth>> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<NoFields, Bookmarks> kBookmarkList{0x019};

struct BookmarkOrder {
    BookmarkOp operation{};
    BookmarkKind kind = BookmarkKind::Saved;
    Long cid = 0;
    Text<kBookmarkNameWidth> name;
    static auto fields(auto& m) { return std::tie(m.operation, m.kind, m.cid, m.name); }
};
// The bookmark as it was added or deleted; its name comes back cut to the width of a cell's name.
struct BookmarkDone {
    BookmarkOp operation{};
    BookmarkRecord<kMapNameWidth> bookmark;
    static auto fields(auto& m) { return std::tie(m.operation, m.bookmark); }
};
inline constexpr RequestId<BookmarkOrder, BookmarkDone> kBookmark{0x124};

// Marches

struct MarchSpeedup {
    SpeedupPayment payment{};
    Id march = 0;
    Id item = 0;
    static auto fields(auto& m) { return std::tie(m.payment, m.march, m.item); }
};
// The march's row of `myTroops` as it stands after the speed-up.
struct SpedMarch {
    Id id = 0;
    Long type = 0;
    Long state = 0;
    Long from = 0, to = 0;
    Seconds start = 0, arrival = 0;
    Id hid = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.type, m.state, m.from, m.to, m.start, m.arrival, m.hid); }
};
struct MarchSpedUp {
    SpeedupPayment payment{};
    Id item = 0;
    Count itemCount = 0;
    Count gold = 0;
    SpedMarch march;
    static auto fields(auto& m) { return std::tie(m.payment, m.item, m.itemCount, m.gold, m.march); }
};
inline constexpr RequestId<MarchSpeedup, MarchSpedUp> kMarchSpeedup{0x12f};

// A march's soldiers, in the order of `troopBlockOrder`, then whether the alchemist goes with them; none are a scout.
using TroopBlock = std::array<Long, kTroopBlockLength>;

struct Expedition {
    Long cid = 0;
    MarchType type{};
    Long unused = 0;
    Id hid = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.cid, m.type, m.unused, m.hid, m.troops); }
};
// The hero's status now; the march's row of `myTroops` follows. Rallies are answered the same way.
struct MarchLaunched {
    Long heroStatus = 0;
    static auto fields(auto& m) { return std::tie(m.heroStatus); }
};
inline constexpr RequestId<Expedition, MarchLaunched> kExpedition{0x10f};

// `wait` is 300, 600 or 3600 seconds.
struct StartRally {
    Long cid = 0;
    Seconds wait = 0;
    Id hid = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.cid, m.wait, m.hid, m.troops); }
};
inline constexpr RequestId<StartRally, MarchLaunched> kStartRally{0x12c};

struct JoinRally {
    Id leader = 0;
    Long unused = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.leader, m.unused, m.troops); }
};
inline constexpr RequestId<JoinRally, MarchLaunched> kJoinRally{0x12e};

// The alliance's rallies

struct WarDetailOrder {
    WarType type{};
    Id leader = 0;
    static auto fields(auto& m) { return std::tie(m.type, m.leader); }
};
// What one member has sent to a rally, a defence or a garrison.
struct WarMemberRecord {
    Id uid = 0;
    Name name;
    Id face = 0;
    Seconds startTime = 0;
    Seconds arrival = 0;
    Name heroName;  // empty: the name of the hero's kind
    Id heroGID = 0;
    Long heroLevel = 0;
    std::array<Count, 24> soldiers{};  // b1 to w6, as in `myTroops`
    std::array<Long, 6> academy{};     // the war academy's infantry, cavalry and archer counts and levels
    Long unionJob = 0;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.name, m.face, m.startTime, m.arrival, m.heroName, m.heroGID, m.heroLevel, m.soldiers,
                        m.academy, m.unionJob);
    }
};

// A district core's detail, whose garrison is listed as a rally's members are.
struct CoreDetail {
    Id core = 0;
    static auto fields(auto& m) { return std::tie(m.core); }
};
// Who holds a district core and since when, its defence, its garrison's soldiers and room, and who sent them.
struct CoreDescribed {
    Id core = 0;
    HoldSighting hold;
    Seconds heldSince = 0;
    int defState = 0;
    Long unused = 0;
    Count soldiers = 0, room = 0;
    Count total = 0;
    std::vector<WarMemberRecord> garrison;
    static auto fields(auto& m) {
        return std::tie(m.core, m.hold, m.heldSince, m.defState, m.unused, m.soldiers, m.room, m.total, m.garrison);
    }
};
inline constexpr RequestId<CoreDetail, CoreDescribed> kCoreDetail{0x061};

// `site` is the cell that reinforcements march to; of a defence `buildMapID` is the attacker's cell. The leader, or the
// defended player, comes first among the members.
struct WarDetailRecord {
    WarType type{};
    Id site = 0;
    WarStatus status{};
    Seconds statusStart = 0, statusEnd = 0;
    Count currentSoldiers = 0, maxSoldiers = 0;
    Long slotOpened = 0;  // the leader's own included
    Id buildMapID = 0;
    Count fighting = 0;
    std::vector<WarMemberRecord> members;
    static auto fields(auto& m) {
        return std::tie(m.type, m.site, m.status, m.statusStart, m.statusEnd, m.currentSoldiers, m.maxSoldiers,
                        m.slotOpened, m.buildMapID, m.fighting, m.members);
    }
};
inline constexpr RequestId<WarDetailOrder, WarDetailRecord> kWarDetail{0x023};

// Buys the rally of `leader` one more place.
struct UnlockWarSite {
    SlotPayment payment{};
    Id leader = 0;
    static auto fields(auto& m) { return std::tie(m.payment, m.leader); }
};
// The places open now, and what the player holds of the item that buys them, and of gold.
// How the slot was paid for, the rally's leader, the slot, the item and the player's count of it, and the gold.
struct WarSiteUnlocked {
    SlotPayment nAction{};
    Id nLeaderID = 0;
    Long nSlot = 0;
    Id nItemID = 0;
    Count nItemCnt = 0;
    Count nGold = 0;
    static auto fields(auto& m) { return std::tie(m.nAction, m.nLeaderID, m.nSlot, m.nItemID, m.nItemCnt, m.nGold); }
};
inline constexpr RequestId<UnlockWarSite, WarSiteUnlocked> kUnlockWarSite{0x12d};

inline constexpr RequestId<NoFields, CodeOnly> kCancelWar{0x166};

struct SendBack {
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.member); }
};
inline constexpr RequestId<SendBack, SendBack> kSendBack{0x167};  // answered as it was asked

}  // namespace qelt
