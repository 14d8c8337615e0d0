// The requests of the world map: what stands on a cell, the areas the client watches, bookmarks, moving the city,
// speeding up marches, and the alliance's rallies.
#pragma once

#include "native/map_content.h"
#include "protocol/declared.h"
#include "protocol/pushes.h"
#include "state/rules/march.h"

namespace qelt {

enum class SpeedupPayment { OwnItem = 1, BuyItem = 2 };
enum class BookmarkOp { Add = 1, Delete = 3 };
enum class BookmarkKind { Saved = 1, Attack = 11, Attacked = 12, Gathering = 13 };
enum class WarType { Rally = 1, Defence = 2 };
enum class WarStatus { Gathering = 0, Marching = 1, Waiting = 2, Garrison = 3 };
enum class SlotPayment { Item = 1, Gold = 2 };

inline constexpr int kBookmarkNameWidth = 32;

// Cells

// What stands on a cell; also the areas around it that the client watches from now on, or none for cell 0.
struct CellQuery {
    std::array<Long, 2> unused{};
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.unused, m.cid); }
};
inline constexpr RequestId<CellQuery> kCityDetail{0x00b};
inline constexpr RequestId<CellQuery> kResourceDetail{0x00c};
inline constexpr RequestId<CellQuery> kCampDetail{0x00d};
inline constexpr RequestId<CellQuery> kMonsterDetail{0x00e};
inline constexpr RequestId<CellQuery> kMapQuery{0x142};

struct Peek {
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.cid); }
};
inline constexpr RequestId<Peek> kPeek{0x04f};

// How many soldiers the player's city can still take in.
struct ReinforceRoomOrder {
    Id player = 0;
    static auto fields(auto& m) { return std::tie(m.player); }
};
inline constexpr RequestId<ReinforceRoomOrder> kReinforceRoom{0x04e};

// Where the members of the player's alliance live.
struct AllyMapOrder {
    Id unionid = 0;
    static auto fields(auto& m) { return std::tie(m.unionid); }
};
inline constexpr RequestId<AllyMapOrder> kAllyMap{0x04a};

inline constexpr RequestId<NoFields> kStrongholdList{0x05e};
inline constexpr RequestId<NoFields> kMyStrongholdList{0x060};

struct CoreDetail {
    Id core = 0;
    static auto fields(auto& m) { return std::tie(m.core); }
};
inline constexpr RequestId<CoreDetail> kCoreDetail{0x061};

struct CityMove {
    Id item = 0;
    Long cid = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.cid); }
};
inline constexpr RequestId<CityMove> kCityMove{0x137};

// Bookmarks

inline constexpr RequestId<NoFields> kBookmarkList{0x019};

struct BookmarkOrder {
    BookmarkOp operation{};
    BookmarkKind kind = BookmarkKind::Saved;
    Long cid = 0;
    Text<kBookmarkNameWidth> name;
    static auto fields(auto& m) { return std::tie(m.operation, m.kind, m.cid, m.name); }
};
inline constexpr RequestId<BookmarkOrder> kBookmark{0x124};

// Marches

struct MarchSpeedup {
    SpeedupPayment payment{};
    Id march = 0;
    Id item = 0;
    static auto fields(auto& m) { return std::tie(m.payment, m.march, m.item); }
};
inline constexpr RequestId<MarchSpeedup> kMarchSpeedup{0x12f};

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
inline constexpr RequestId<Expedition> kExpedition{0x10f};

// `wait` is 300, 600 or 3600 seconds.
struct StartRally {
    Long cid = 0;
    Seconds wait = 0;
    Id hid = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.cid, m.wait, m.hid, m.troops); }
};
inline constexpr RequestId<StartRally> kStartRally{0x12c};

struct JoinRally {
    Id leader = 0;
    Long unused = 0;
    TroopBlock troops{};
    static auto fields(auto& m) { return std::tie(m.leader, m.unused, m.troops); }
};
inline constexpr RequestId<JoinRally> kJoinRally{0x12e};

// The alliance's rallies

struct WarDetailOrder {
    WarType type{};
    Id leader = 0;
    static auto fields(auto& m) { return std::tie(m.type, m.leader); }
};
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
struct WarSiteUnlocked {
    SlotPayment payment{};
    Id leader = 0;
    Long slot = 0;
    Id item = 0;
    Count itemCount = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.payment, m.leader, m.slot, m.item, m.itemCount, m.gold); }
};
inline constexpr RequestId<UnlockWarSite, WarSiteUnlocked> kUnlockWarSite{0x12d};

inline constexpr RequestId<NoFields> kCancelWar{0x166};

struct SendBack {
    Id member = 0;
    static auto fields(auto& m) { return std::tie(m.member); }
};
inline constexpr RequestId<SendBack, SendBack> kSendBack{0x167};  // answered as it was asked

}  // namespace qelt
