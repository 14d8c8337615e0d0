// The requests of the player's own affairs: rankings, offers and purchases, daily goals, the alchemist, settings.
#pragma once

#include "protocol/declared.h"
#include "protocol/items.h"
#include "state/gift_list.h"

namespace qelt {

enum class Ranking { Power = 0, Kills = 1 };

// Rankings

// A search names the lords whose names hold `name`; a page starts after the rank `lastRankShown`.
struct RankPageOrder {
    bool search = false;
    Ranking ranking{};
    Name name;
    Long lastRankShown = 0;
    static auto fields(auto& m) { return std::tie(m.search, m.ranking, m.name, m.lastRankShown); }
};
struct LordRankRow {
    Long user_rank = 0;
    Id user_id = 0;
    Id user_pic = 0;
    Name user_name;
    Long union_office = 0;  // in the alliance
    Id union_id = 0;
    Text<3> union_short;
    Name union_name;
    SuperLong value{};
    static auto fields(auto& m) {
        return std::tie(m.user_rank, m.user_id, m.user_pic, m.user_name, m.union_office, m.union_id, m.union_short,
                        m.union_name, m.value);
    }
};
// `ifLast` when no page follows; the player's own rank is 0 or less when unranked.
struct LordRankPage {
    Seconds openTime = 0;
    Ranking type{};
    bool ifLast = false;
    Long myRank = 0;
    std::vector<LordRankRow> rows;
    static auto fields(auto& m) { return std::tie(m.openTime, m.type, m.ifLast, m.myRank, m.rows); }
};
inline constexpr RequestId<RankPageOrder, LordRankPage> kRankPage{0x01b};

struct MyRanksOrder {
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.unused); }
};
// The player's and their alliance's ranks by power and by kills.
struct MyRankings {
    Long unused = 0;
    Long fightRank = 0, killRank = 0, unionFightRank = 0, unionKillRank = 0;
    static auto fields(auto& m) {
        return std::tie(m.unused, m.fightRank, m.killRank, m.unionFightRank, m.unionKillRank);
    }
};
inline constexpr RequestId<MyRanksOrder, MyRankings> kMyRanks{0x047};

// Offers

// A top-up or a timed offer: its `cfg_charge` row, its kind and the kind's parameter, and its end (0 for none).
struct OfferRecord {
    Id id = 0;
    Long type = 0;
    Long typeparam = 0;
    Seconds endtime = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.type, m.typeparam, m.endtime); }
};
// The player's VIP level, then the offers.
struct OffersListed {
    Long vip = 0;
    std::vector<OfferRecord> offers;
    static auto fields(auto& m) { return std::tie(m.vip, m.offers); }
};
inline constexpr RequestId<NoFields, OffersListed> kChargeLists{0x043};

// The purchase of an offer, which only a test server grants.
struct TestCharge {
    Id offer = 0;
    static auto fields(auto& m) { return std::tie(m.offer); }
};
inline constexpr RequestId<TestCharge, CodeOnly> kTestCharge{0x135};

struct VipActivation {
    Id item = 0;
    static auto fields(auto& m) { return std::tie(m.item); }
};
inline constexpr RequestId<VipActivation> kVipActivation{0x139};

// 0 or 1.
struct MonthCardClaim {
    Long card = 0;
    static auto fields(auto& m) { return std::tie(m.card); }
};
// The card, the gold that it gave today and the gold held now.
struct MonthCardClaimed {
    Long card = 0;
    Count daily = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.card, m.daily, m.gold); }
};
inline constexpr RequestId<MonthCardClaim, MonthCardClaimed> kClaimMonthCard{0x152};

// A day's share of a limited pack.
struct RestrictedBonus {
    Id pack = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.pack, m.unused); }
};
inline constexpr RequestId<RestrictedBonus> kRestrictedBonus{0x180};

// Daily

// A daily goal as the list and a claim show it: its stars, how far it has come, its target, and its next reward.
struct DailyGoal {
    Long curstar = 0;
    Count progress = 0;
    Count curgoal = 0;
    GiftKind rewardtype{};
    int rewardtid = 0;  // a config row's id, so the reader throws for one that an int cannot hold
    Count rewardcount = 0;
    static auto fields(auto& m) {
        return std::tie(m.curstar, m.progress, m.curgoal, m.rewardtype, m.rewardtid, m.rewardcount);
    }
};

inline constexpr RequestId<NoFields> kDailyGoals{0x053};

struct OnlinePackClaimed {
    Seconds next = 0;  // when the next pack is ready
    Id pack = 0;       // the next one; 0 when the day's are all taken
    static auto fields(auto& m) { return std::tie(m.next, m.pack); }
};
inline constexpr RequestId<NoFields, OnlinePackClaimed> kOnlinePack{0x132};

struct GoldBoxOpened {
    Seconds goldBox = 0;  // 0 none, 1 taken, otherwise when it expires
    Long step = 0;
    static auto fields(auto& m) { return std::tie(m.goldBox, m.step); }
};
inline constexpr RequestId<NoFields, GoldBoxOpened> kGoldBox{0x16d};

// 0 for the chest, else a goal.
struct DailyRewardClaim {
    Long kind = 0;
    static auto fields(auto& m) { return std::tie(m.kind); }
};
// The goal that was claimed, as it stands now (all 0 for the chest), and the chests taken.
struct DailyRewardClaimed {
    Long kind = 0;
    DailyGoal goal;
    int boxesTaken = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.goal, m.boxesTaken); }
};
inline constexpr RequestId<DailyRewardClaim, DailyRewardClaimed> kDailyReward{0x16b};

// The alchemist and the blacksmith

// `gift` and `count` only for a gift of favour.
struct AlchemistOrder {
    Long action = 0;
    Long parameter = 0;
    Id gift = 0;
    Count count = 0;
    std::array<Long, 5> unused{};
    static auto fields(auto& m) { return std::tie(m.action, m.parameter, m.gift, m.count, m.unused); }
};
// The action, then the request's other fields again, the item that it took or gave, and the gold left.
struct AlchemistDone {
    Long action = 0;
    std::array<Long, 8> echoed{};
    HeldItem item;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.echoed, m.item, m.gold); }
};
inline constexpr RequestId<AlchemistOrder, AlchemistDone> kAlchemistAction{0x143};

struct GemDecompose {
    Id gem = 0;
    Count count = 1;
    static auto fields(auto& m) { return std::tie(m.gem, m.count); }
};
// The gem and how many were broken up and are left, then the powder gained and held.
struct GemDecomposed {
    int gem = 0;
    Count decomposed = 0;
    Count gemsLeft = 0;
    int powder = 0;
    Count gained = 0;
    Count powderHeld = 0;
    static auto fields(auto& m) { return std::tie(m.gem, m.decomposed, m.gemsLeft, m.powder, m.gained, m.powderHeld); }
};
inline constexpr RequestId<GemDecompose, GemDecomposed> kGemDecompose{0x144};

struct EquipSell {
    Id tid = 0;
    static auto fields(auto& m) { return std::tie(m.tid); }
};
// The silver left, and what came back of the equipment.
struct EquipSold {
    Id tid = 0;
    Count silver = 0;
    std::vector<HeldItem> returned;
    static auto fields(auto& m) { return std::tie(m.tid, m.silver, m.returned); }
};
inline constexpr RequestId<EquipSell, EquipSold> kEquipSell{0x14f};

// Settings

// Which pushes the phone may show, one bit each.
struct PushSwitches {
    Long mask = 0;
    static auto fields(auto& m) { return std::tie(m.mask); }
};
inline constexpr RequestId<PushSwitches, NoReply> kPushSwitches{0x16f};

}  // namespace qelt
