// The ids of what the game server pushes unasked: each carries the player's uid first. The client's readers are bound
// to these, and the stand-in writes them; where a push's shape is a fixed list of fields, its struct is declared here.
#pragma once

#include "protocol/declared.h"
#include "protocol/items.h"
#include "protocol/jobs.h"
#include "protocol/map_pushes.h"
#include "state/user_event.h"

namespace qelt {

// The city's jobs, and what they gave
// A job that was set or has ended, and the lord's power after it.
struct QueueChanged {
    QueueReason reason{};
    QueueRecord job;
    std::array<Long, 3> unused{};
    Count power = 0;
    static auto fields(auto& m) { return std::tie(m.reason, m.job, m.unused, m.power); }
};
inline constexpr PushId<QueueChanged> kQueuePush{0x10000001};
// What earned a reward; a screen shows those that are its own.
enum class DropSource {
    Item = 2,
    Task = 3,
    GiftCode = 22,
    Prison = 23,
    Alchemist = 24,
    Tower = 25,
    TowerBoss = 26,
    Pack = 27
};
// Gifts granted, by their source and a parameter of it, each with how many of its kind are held now.
struct Dropped {
    struct Gift {
        GiftRecord gift;
        Count total = 0;
        static auto fields(auto& m) { return std::tie(m.gift, m.total); }
    };

    DropSource source{};
    Long parameter = 0;
    std::vector<Gift> gifts;
    static auto fields(auto& m) { return std::tie(m.source, m.parameter, m.gifts); }
};
inline constexpr PushId<Dropped> kDropPush{0x10000004};
// An event of the player's: its kind, and eight numbers whose meaning the kind gives.
struct PlayerEvent {
    UserEvent kind{};
    std::array<Long, 8> params{};
    static auto fields(auto& m) { return std::tie(m.kind, m.params); }
};
inline constexpr PushId<PlayerEvent> kUserEventPush{0x10000009};
inline constexpr Cmd kEffectsPush = 0x1000000d;
inline constexpr Cmd kSoldiersPush = 0x10000011;
// The city's output an hour and its stores' limits, stone to silver, and the soldiers' upkeep in food.
struct CityTotals {
    std::array<Count, 5> rates{}, limits{};
    Count upkeep = 0;
    static auto fields(auto& m) { return std::tie(m.rates, m.limits, m.upkeep); }
};
// The client drops a reading that is no newer than the last before it reads the rest.
struct CityOutput {
    Seconds time = 0;
    CityTotals totals;
    static auto fields(auto& m) { return std::tie(m.time, m.totals); }
};
inline constexpr PushId<CityOutput> kCityOutputPush{0x10000012};
// What the city holds, stone to silver, and its buff.
struct CityHeld {
    std::array<Count, 5> held{};
    Long buff = 0;
    static auto fields(auto& m) { return std::tie(m.held, m.buff); }
};
// As with the output, a stale reading is dropped before the rest is read.
struct CityStores {
    Seconds time = 0;
    CityHeld stores;
    static auto fields(auto& m) { return std::tie(m.time, m.stores); }
};
inline constexpr PushId<CityStores> kCityResourcePush{0x10000013};
// Items whose count changed: by how much, and how many are held now.
struct ItemsChanged {
    struct Item {
        Id id = 0;
        Count change = 0;
        Count count = 0;
        static auto fields(auto& m) { return std::tie(m.id, m.change, m.count); }
    };

    Long reason = 0;
    std::vector<Item> items;
    static auto fields(auto& m) { return std::tie(m.reason, m.items); }
};
inline constexpr PushId<ItemsChanged> kItemsPush{0x10000014};
// What the server asks of the client: to log into chat again, or to start again.
enum class ReloginKind { Chat = 1, Restart = 2 };
struct Relogin {
    ReloginKind kind{};
    static auto fields(auto& m) { return std::tie(m.kind); }
};
inline constexpr PushId<Relogin> kReloginPush{0x10000016};
// The clock of the server's day, when the city's upkeep counts from, and the day's online pack and sign-in.
struct NewDay {
    Long zone = 0;
    Seconds now = 0;
    Seconds dayStart = 0;
    Seconds upkeepFrom = 0;
    Seconds onlinePack = 0;  // when the pack is ready
    Id onlinePackId = 0;
    Long checkDay = 0;
    Long checkDayInfo = 0;
    static auto fields(auto& m) {
        return std::tie(m.zone, m.now, m.dayStart, m.upkeepFrom, m.onlinePack, m.onlinePackId, m.checkDay,
                        m.checkDayInfo);
    }
};
inline constexpr PushId<NewDay> kNewDayPush{0x1000001f};
inline constexpr Cmd kResourceOutputPush = 0x10000036;
inline constexpr Cmd kAlchemistPush = 0x10000045;

// The world map; what the map itself shows is pushed as `map_pushes.h` declares.
inline constexpr Cmd kTroopPush = 0x10000005;
inline constexpr Cmd kWatchtowerPush = 0x1000000c;
// A fight on a cell in sight.
struct FightSeen {
    int cell = 0;
    static auto fields(auto& m) { return std::tie(m.cell); }
};
inline constexpr PushId<FightSeen> kFightPush{0x10000015};
inline constexpr Cmd kFightBodyPush = 0x10000031;  // a fight to replay
inline constexpr Cmd kBubblePush = 0x10000043;
inline constexpr Cmd kRoomPush = 0x10000101;  // the cross-server room

// Heroes and their gear
inline constexpr Cmd kHeroPush = 0x10000029;
inline constexpr Cmd kSkillsPush = 0x1000002a;
inline constexpr Cmd kEquipmentPush = 0x1000002b;
inline constexpr Cmd kCrystalPush = 0x1000002c;
inline constexpr Cmd kPrisonPush = 0x10000042;

// The alliance
// A rally's place that changed: a member came (`slot` from 2), left (a negative uid) or a place was opened (uid 0).
struct WarSlotChange {
    Id leader = 0;
    Long slot = 0;
    WarMemberRecord member;
    static auto fields(auto& m) { return std::tie(m.leader, m.slot, m.member); }
};
inline constexpr PushId<WarSlotChange> kWarSlotPush{0x1000000b};
inline constexpr Cmd kWarPush = 0x1000000e;  // a row of `myUnionBattle`, cut short when the war is over
// A member's request for help, as the help lists and the help push carry it.
struct HelpRecord {
    Id uid = 0;
    Name name;
    Long official = 0;
    Long hType = 0;  // queue type
    Id hid = 0;      // building or technology
    Long lv = 0;
    Long curHelp = 0, maxHelp = 0;
    Seconds endTime = 0;
    Id face = 0;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.name, m.official, m.hType, m.hid, m.lv, m.curHelp, m.maxHelp, m.endTime, m.face);
    }
};
// A request for help that was made or changed (`reason` 0), or is gone (1).
struct HelpAsked {
    int reason = 0;
    HelpRecord help;
    static auto fields(auto& m) { return std::tie(m.reason, m.help); }
};
inline constexpr PushId<HelpAsked> kAllianceHelpPush{0x1000000f};
inline constexpr Cmd kAllianceAdvertPush = 0x10000018;
inline constexpr Cmd kAllianceTecPush = 0x1000001b;

// Tasks, reports and notices
inline constexpr Cmd kStageTaskPush = 0x10000017;
// Whether a daily reward waits, and the gold chest's time and stars.
struct DailyChest {
    Long canReceive = 0;
    Seconds time = 0;
    Long step = 0;
    static auto fields(auto& m) { return std::tie(m.canReceive, m.time, m.step); }
};
inline constexpr PushId<DailyChest> kDailyPush{0x10000021};
// How many reports are unread, for each of the player's nine counters (`ursys` to `urRboss`), in that order.
struct UnreadReports {
    std::array<Count, 9> counts{};
    static auto fields(auto& m) { return std::tie(m.counts); }
};
inline constexpr PushId<UnreadReports> kUnreadReportsPush{0x1000002d};
inline constexpr Cmd kZombiePush = 0x1000002e;
inline constexpr Cmd kTasksPush = 0x1000002f;
inline constexpr Cmd kGoldTaskPush = 0x10000030;
inline constexpr Cmd kNoticesPush = 0x10000032;
// The invitation to rate the game, which is everybody's and so comes under a uid of 0: its days, the level that it
// asks for, its reward (a gift list) and the days in which the reward may be taken.
struct RatingOffer {
    Seconds start = 0, end = 0;
    Long level = 0;
    Text<512> reward;
    Seconds rewardStart = 0, rewardEnd = 0;
    static auto fields(auto& m) { return std::tie(m.start, m.end, m.level, m.reward, m.rewardStart, m.rewardEnd); }
};
inline constexpr PushId<RatingOffer> kRatingPush{0x10000039};
// The timed newbie task: which it is, its deadline, and how far it has come.
struct TimedTask {
    Id task = 0;
    Seconds deadline = 0;
    Long step = 0;
    static auto fields(auto& m) { return std::tie(m.task, m.deadline, m.step); }
};
inline constexpr PushId<TimedTask> kTimedTaskPush{0x1000003b};

// Events, the store and top-ups
// A star of the Christmas tree: what gave it, and the star item's change and total.
struct XmasStar {
    Long source = 0;
    Id item = 0;
    Count change = 0;
    Count total = 0;
    static auto fields(auto& m) { return std::tie(m.source, m.item, m.change, m.total); }
};
inline constexpr PushId<XmasStar> kXmasStarPush{0x1000000a};
inline constexpr Cmd kCardPush = 0x1000001d;
inline constexpr Cmd kMallPush = 0x1000001e;
// The week of the top-up events: the days in a row with a top-up and a reward (a gift list) for each day, and the
// amount topped up with a reward for each amount reached.
struct DaysToppedUp {
    Seconds start = 0, end = 0;
    Long days = 0;
    std::vector<Text<128>> rewards;
    static auto fields(auto& m) { return std::tie(m.start, m.end, m.days, m.rewards); }
};
inline constexpr PushId<DaysToppedUp> kContinuousPush{0x10000022};
struct AmountToppedUp {
    struct Tier {
        Count amount = 0;
        Text<128> reward;
        static auto fields(auto& m) { return std::tie(m.amount, m.reward); }
    };

    Seconds start = 0, end = 0;
    Count amount = 0;
    std::vector<Tier> tiers;
    static auto fields(auto& m) { return std::tie(m.start, m.end, m.amount, m.tiers); }
};
inline constexpr PushId<AmountToppedUp> kCumulativePush{0x10000024};
inline constexpr Cmd kGemTradePush = 0x10000026;
inline constexpr Cmd kClimbTowerPush = 0x10000027;
// A top-up that went through: its price, the offer's type and parameter, the charge, the gold it bought and the gold
// on top, the gold held now, the alliance gift box it gives, and its other gifts.
struct ToppedUp {
    Count price = 0;
    Long offerType = 0, parameter = 0;
    Id charge = 0;
    Count bought = 0, onTop = 0;
    Count gold = 0;
    int box = 0;
    std::array<Long, 4> reserved{};
    std::vector<GiftRecord> gifts;
    static auto fields(auto& m) {
        return std::tie(m.price, m.offerType, m.parameter, m.charge, m.bought, m.onTop, m.gold, m.box, m.reserved,
                        m.gifts);
    }
};
inline constexpr PushId<ToppedUp> kChargePush{0x10000037};
inline constexpr Cmd kActivityPush = 0x1000003c;
inline constexpr Cmd kWheelPush = 0x1000003e;
inline constexpr Cmd kHolidayPush = 0x1000003f;
// The lucky-gold draw: whether it is new, the draws left, and where it stands.
struct LuckyGold {
    Long isNew = 0;
    Count count = 0;
    Long index = 0;
    static auto fields(auto& m) { return std::tie(m.isNew, m.count, m.index); }
};
inline constexpr PushId<LuckyGold> kLuckyGoldPush{0x10000040};
inline constexpr Cmd kLuckyGoldBonusPush = 0x10000041;
inline constexpr Cmd kSpreePush = 0x10000044;
inline constexpr Cmd kPackPush = 0x10000047;
// The gold-spending rebate of the week: its times, the share in thousandths, and the gold spent so far.
struct Rebate {
    Seconds start = 0;
    Seconds end = 0;
    Seconds claimEnd = 0;
    Long perThousand = 0;
    Count spent = 0;
    static auto fields(auto& m) { return std::tie(m.start, m.end, m.claimEnd, m.perThousand, m.spent); }
};
inline constexpr PushId<Rebate> kRebatePush{0x10000048};

}  // namespace qelt
