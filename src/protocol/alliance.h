// The requests of an alliance's members: its shop, technologies, gift boxes, help, relations and transports.
#pragma once

#include <array>

#include "protocol/declared.h"
#include "protocol/pushes.h"

namespace qelt {

namespace union_width {
inline constexpr int kTag = 3;
inline constexpr int kName = 15;  // of an alliance or a player
inline constexpr int kNotice = 256;
}  // namespace union_width

enum class UnionRelation { Neutral = 0, Friend = 3, Enemy = 4, Any = 9 };  // `Any` only as a filter
enum class UnionShopAction { List = 0, Buy = 1, Restock = 3 };
enum class GiftBoxAction { Open = 1, Delete = 2 };

struct UnionShopOrder {
    UnionShopAction action{};
    Id item = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.item, m.count); }
};
struct ShopRecord {
    Id id = 0;
    Count num = 0;  // in stock
    Long voters = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.num, m.voters); }
};
// After a purchase `count` is the player's new holding; the points are the player's, the funds the alliance's.
struct UnionShopShown {
    UnionShopAction action{};
    Id item = 0;
    Count count = 0;
    Count points = 0;
    Count funds = 0;
    std::vector<ShopRecord> rows;
    static auto fields(auto& m) { return std::tie(m.action, m.item, m.count, m.points, m.funds, m.rows); }
};
inline constexpr RequestId<UnionShopOrder, UnionShopShown> kUnionShop{0x11b};

// `option` is the offer's place, 0 to 3.
struct Donate {
    Id technology = 0;
    Long option = 0;
    static auto fields(auto& m) { return std::tie(m.technology, m.option); }
};
inline constexpr RequestId<Donate> kUnionDonate{0x146};

struct UnionTec {
    Id technology = 0;
    static auto fields(auto& m) { return std::tie(m.technology); }
};
inline constexpr RequestId<UnionTec> kUpgradeUnionTec{0x15c};

struct ActivateUnionTec {
    Id technology = 0;
    Seconds duration = 0;
    static auto fields(auto& m) { return std::tie(m.technology, m.duration); }
};
inline constexpr RequestId<ActivateUnionTec> kActivateUnionTec{0x115};

// When the donations' cool-down ends now, and the gold left.
struct TecCoolDownReset {
    Seconds end = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.end, m.gold); }
};
inline constexpr RequestId<NoFields, TecCoolDownReset> kResetTecCoolDown{0x16e};

struct GiftBoxOrder {
    GiftBoxAction action{};
    Id box = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.box); }
};
inline constexpr RequestId<GiftBoxOrder> kGiftBox{0x141};

inline constexpr RequestId<NoFields> kGiftBoxList{0x032};
// The player's own request for help with one queue; `id`, the building or technology, is 0 when there is none.
struct OwnHelpRecord {
    Id id = 0;
    Long level = 0;
    Long curHelp = 0, maxHelp = 0;
    Seconds end = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.level, m.curHelp, m.maxHelp, m.end); }
};
// The player's own requests, for the construction queue, the second one and research, and the other members'. The
// data load carries it too.
struct HelpBlock {
    std::array<OwnHelpRecord, 3> own{};
    std::vector<HelpRecord> others;
    static auto fields(auto& m) { return std::tie(m.own, m.others); }
};
inline constexpr RequestId<NoFields, HelpBlock> kAllyHelpLists{0x016};
// The player's points and the alliance's funds after helping everyone, and the requests left.
struct HelpedAll {
    Count points = 0;
    Count funds = 0;
    std::vector<HelpRecord> others;
    static auto fields(auto& m) { return std::tie(m.points, m.funds, m.others); }
};
inline constexpr RequestId<NoFields, HelpedAll> kHelpAll{0x148};

struct AllyRelation {
    Id alliance = 0;
    UnionRelation relation{};
    static auto fields(auto& m) { return std::tie(m.alliance, m.relation); }
};
inline constexpr RequestId<AllyRelation, AllyRelation> kAllyRelation{0x13e};  // answered as it was asked

// In the order of `kCityResources`: stone, wood, iron, food and silver.
struct Transport {
    Id receiver = 0;
    std::array<Count, 5> amounts{};
    static auto fields(auto& m) { return std::tie(m.receiver, m.amounts); }
};
inline constexpr RequestId<Transport, CodeOnly> kSendTransport{0x151};

// What the client reads without asking for it, each after a code: the answer to the alliance's research list (rows
// of `myUnionTecs`), and the board's unread count, which the server sends unasked.
inline constexpr Cmd kAllianceTecList = 0x1035;
struct UnreadComments {
    Count unread = 0;
    static auto fields(auto& m) { return std::tie(m.unread); }
};
inline constexpr PushId<UnreadComments> kUnreadCommentsNotice{0x1e0d};

}  // namespace qelt
