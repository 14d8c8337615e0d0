// The requests of the city's economy: soldiers and defences, visitors, tasks, the bank, the trading post, the
// training room, zombie corpses, and items, gems, crystals and the forge.
#pragma once

#include "protocol/declared.h"
#include "protocol/items.h"
#include "protocol/jobs.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

enum class FirmnessAction { Query = 0, Repair = 1 };
enum class BuffZombieAction { Study = 1, Capture = 8, Discard = 9 };
enum class ExchangeAction { Query = 0, Buy = 1, Refresh = 9 };
enum class TrainingRoomAction { Query = 0, DonateResource = 1, DonateBadges = 2, SpeedUp = 9 };
enum class ItemSource { Held = 0, Buy = 1 };
enum class GemAction { Inlay = 11, Remove = 12 };
enum class WheelAction { List = 0, DrawWithCoin = 1, DrawWithGold = 2, TenDraws = 9 };

// Soldiers and defences

struct TroopOrder {
    TroopAction action{};
    Id soldier = 0;  // or the defence
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.soldier, m.count); }
};
// The three answers differ only in what they leave out. After the order come how many of the kind the city holds (and
// how many of them are wounded), the totals left, the lord's power, and the job that the order started, if any.
struct TroopsOrdered {
    TroopAction action{};
    Id soldier = 0;
    Count count = 0, wounded = 0;
    BalancesRecord balances;
    Count power = 0;
    QueueRecord job;
    static auto fields(auto& m) {
        return std::tie(m.action, m.soldier, m.count, m.wounded, m.balances, m.power, m.job);
    }
};
struct DefencesOrdered {
    TroopAction action{};
    Id defence = 0;
    Count count = 0;
    BalancesRecord balances;
    Count power = 0;
    QueueRecord job;
    static auto fields(auto& m) { return std::tie(m.action, m.defence, m.count, m.balances, m.power, m.job); }
};
// Healing leaves the power out.
struct HealingOrdered {
    TroopAction action{};
    Id soldier = 0;
    Count count = 0, wounded = 0;
    BalancesRecord balances;
    QueueRecord job;
    static auto fields(auto& m) { return std::tie(m.action, m.soldier, m.count, m.wounded, m.balances, m.job); }
};
inline constexpr RequestId<TroopOrder, TroopsOrdered> kArmysAction{0x106};
inline constexpr RequestId<TroopOrder, DefencesOrdered> kWallAction{0x107};
inline constexpr RequestId<TroopOrder, HealingOrdered> kHealsAction{0x108};

struct CityFirmness {
    FirmnessAction action{};
    static auto fields(auto& m) { return std::tie(m.action); }
};
// The wall's firmness: since when it recovers, what it had stored then, and its most.
struct FirmnessState {
    FirmnessAction action{};
    Count gold = 0;
    Seconds since = 0;
    Long stored = 0;
    Long most = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.gold, m.since, m.stored, m.most); }
};
inline constexpr RequestId<CityFirmness, FirmnessState> kCityFirmness{0x11d};

// Visitors

inline constexpr RequestId<NoFields> kReinforcements{0x01c};

struct TroopById {
    Id troop = 0;
    static auto fields(auto& m) { return std::tie(m.troop); }
};
inline constexpr RequestId<TroopById> kWatchTowerDetail{0x01e};
// The answer names the troop that was sent home.
inline constexpr RequestId<TroopById, TroopById> kReinforceSendBack{0x127};

// Tasks

inline constexpr RequestId<NoFields> kGoldTasks{0x049};

// A line of the main tasks.
struct ClaimTask {
    Long group = 0;
    static auto fields(auto& m) { return std::tie(m.group); }
};
inline constexpr RequestId<ClaimTask> kClaimTask{0x164};

struct ClaimGoldTask {
    Id task = 0;
    static auto fields(auto& m) { return std::tie(m.task); }
};
inline constexpr RequestId<ClaimGoldTask> kClaimGoldTask{0x165};

// The bank, the trading post, the training room and the corpses

struct GrowthFund {
    Long fund = 0;
    static auto fields(auto& m) { return std::tie(m.fund); }
};
// The fund bought and the gold left; the rows of `myGrowthFund` follow.
struct FundBought {
    Long fund = 0;
    Count gold = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.fund, m.gold, m.unused); }
};
inline constexpr RequestId<GrowthFund, FundBought> kGrowthFund{0x133};

struct BankReward {
    Id bid = building::Bank;
    Long level = 0;
    static auto fields(auto& m) { return std::tie(m.bid, m.level); }
};
// The levels whose rewards are taken, one bit each.
struct BankRewardTaken {
    Id bid = 0;
    Long level = 0;
    Long taken = 0;
    static auto fields(auto& m) { return std::tie(m.bid, m.level, m.taken); }
};
inline constexpr RequestId<BankReward, BankRewardTaken> kBankLevelReward{0x134};

// A slot of the prison's zombie corpses; type 0 is an empty one.
struct CorpseRecord {
    Long slot = 0, type = 0, state = 0;
    Seconds endTime = 0;
    std::array<Long, 4> reserved{};
    static auto fields(auto& m) { return std::tie(m.slot, m.type, m.state, m.endTime, m.reserved); }
};
struct CorpseRows {
    std::vector<CorpseRecord> rows;
    static auto fields(auto& m) { return std::tie(m.rows); }
};
inline constexpr RequestId<NoFields, CorpseRows> kBuffZombies{0x058};

struct CorpseSlot {
    Long slot = 0;
    static auto fields(auto& m) { return std::tie(m.slot); }
};
// The slots now open, of the prison or of its corpses, and the gold left.
struct SlotOpened {
    Count open = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.open, m.gold); }
};
inline constexpr RequestId<CorpseSlot, SlotOpened> kOpenBuffZombieSlot{0x177};

struct BuffZombieOrder {
    BuffZombieAction action{};
    Long slot = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.slot); }
};
struct BuffZombieDone {
    Long action = 0;
    CorpseRecord corpse;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.corpse, m.gold); }
};
inline constexpr RequestId<BuffZombieOrder, BuffZombieDone> kBuffZombie{0x176};

struct Exchange {
    ExchangeAction action{};
    Long slot = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.slot); }
};
struct ExchangeOffer {
    Long slot = 0, state = 0;
    Long buytype = 0, buyId = 0, buycount = 0;     // what it gives
    Long needtype = 0, needId = 0, needcount = 0;  // what it costs
    Long nowprace = 0, sale = 0;
    static auto fields(auto& m) {
        return std::tie(m.slot, m.state, m.buytype, m.buyId, m.buycount, m.needtype, m.needId, m.needcount, m.nowprace,
                        m.sale);
    }
};
// What a purchase gave and took, and the offers as they stand.
struct ExchangeDone {
    ExchangeAction type{};  // the action answered
    Long slot = 0;
    Seconds refreshTime = 0;
    Count left = 0;      // refreshes
    Count needGold = 0;  // for the next refresh
    Long ttype = 0;
    int tid = 0;  // picks a config row, so the reader throws for one that an int cannot hold
    Count getcount = 0;
    Count held = 0;  // of what it gave
    Id needtid = 0;
    Count needcount = 0;
    Count leftcount = 0;  // of what it took
    Count gold = 0;
    std::array<Long, 4> reserved{};
    std::vector<ExchangeOffer> offers;
    static auto fields(auto& m) {
        return std::tie(m.type, m.slot, m.refreshTime, m.left, m.needGold, m.ttype, m.tid, m.getcount, m.held,
                        m.needtid, m.needcount, m.leftcount, m.gold, m.reserved, m.offers);
    }
};
inline constexpr RequestId<Exchange, ExchangeDone> kExchange{0x17f};

struct TrainingRoom {
    TrainingRoomAction action{};
    Resource donated{};
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.action, m.donated, m.unused); }
};
// The room's level, luck and cooldown, the badges, what a donation costs, and the two effects now and next.
struct TrainingRoomState {
    TrainingRoomAction type{};  // the action answered
    std::array<Long, 5> reserved{};
    Seconds cd = 0;
    Count gold = 0;
    Id item = 0;  // the badge
    Count itemCnt = 0, itemGet = 0;
    Long nowLevel = 0, nowLuck = 0, MaxLuck = 0, getLuck = 0;
    Count needGold = 0, needItemCnt = 0;
    Count shiCnt = 0, muCnt = 0, tieCnt = 0, liangCnt = 0, yinCnt = 0, jinCnt = 0;  // stone to gold
    Long effect1id = 0, effect1can1 = 0, effect1can2 = 0;
    Long effect2id = 0, effect2can1 = 0, effect2can2 = 0;
    static auto fields(auto& m) {
        return std::tie(m.type, m.reserved, m.cd, m.gold, m.item, m.itemCnt, m.itemGet, m.nowLevel, m.nowLuck,
                        m.MaxLuck, m.getLuck, m.needGold, m.needItemCnt, m.shiCnt, m.muCnt, m.tieCnt, m.liangCnt,
                        m.yinCnt, m.jinCnt, m.effect1id, m.effect1can1, m.effect1can2, m.effect2id, m.effect2can1,
                        m.effect2can2);
    }
};
inline constexpr RequestId<TrainingRoom, TrainingRoomState> kTrainingRoom{0x14e};

// Items

inline constexpr RequestId<NoFields> kPropList{0x00a};
inline constexpr RequestId<NoFields> kCrystalList{0x044};

// `hero` for the items that a hero takes, such as experience.
struct UseProp {
    Id item = 0;
    Count count = 0;
    ItemSource source{};
    Id hero = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count, m.source, m.hero); }
};
struct PropUsed {
    HeldItem held;
    Long unused = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.held, m.unused, m.gold); }
};
inline constexpr RequestId<UseProp, PropUsed> kUseProp{0x10a};

struct BuyProp {
    Id item = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count); }
};
struct PropBought {
    int item = 0;
    Count bought = 0;
    Count held = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.bought, m.held, m.gold); }
};
inline constexpr RequestId<BuyProp, PropBought> kBuyProp{0x121};

// The server works out the colour key itself, with the cap of the player's best lower piece.
struct Forge {
    Long equipmentType = 0;
    Long colourKey = 0;
    std::array<Id, 4> materials{};
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.equipmentType, m.colourKey, m.materials, m.unused); }
};
inline constexpr RequestId<Forge> kStartForge{0x111};

struct SetGem {
    GemAction action{};
    Id tid = 0;
    Long hole = 0;
    Id gem = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.tid, m.hole, m.gem); }
};
// The hole's gem now, the hero's and the lord's power, the silver left, and the gem that came out and how many of it
// are held.
struct GemSet {
    GemAction action{};
    Id tid = 0;
    Long hole = 0;
    Id gem = 0;
    Count heroPower = 0, lordPower = 0;
    Count silver = 0;
    HeldItem moved;
    static auto fields(auto& m) {
        return std::tie(m.action, m.tid, m.hole, m.gem, m.heroPower, m.lordPower, m.silver, m.moved);
    }
};
inline constexpr RequestId<SetGem, GemSet> kSetGem{0x112};

struct GemCompose {
    Id made = 0;
    static auto fields(auto& m) { return std::tie(m.made); }
};
// The recipe, the gem made, how many and how many are held, the silver left, and the inputs as they stand.
struct GemComposed {
    Id recipe = 0;
    Id made = 0;
    Count number = 0;
    Count held = 0;
    Count silver = 0;
    std::vector<HeldItem> consumed;
    static auto fields(auto& m) { return std::tie(m.recipe, m.made, m.number, m.held, m.silver, m.consumed); }
};
inline constexpr RequestId<GemCompose, GemComposed> kGemCompose{0x11e};

// The stake, 1 or 10 chips.
struct SlotMachine {
    Long handling = 0;
    Count chips = 0;
    static auto fields(auto& m) { return std::tie(m.handling, m.chips); }
};
struct SlotMachineWin {
    Long times;  // the pull
    Id id;       // a kind of crystal
    Count getnum;
    static auto fields(auto& m) { return std::tie(m.times, m.id, m.getnum); }
};
struct SlotMachineDone {
    Long handling = 0;
    Count staked = 0, spent = 0;
    Count chips = 0;  // left
    Long kind = 0;
    Long luck = 0;
    std::vector<SlotMachineWin> wins;
    static auto fields(auto& m) { return std::tie(m.handling, m.staked, m.spent, m.chips, m.kind, m.luck, m.wins); }
};
inline constexpr RequestId<SlotMachine, SlotMachineDone> kSlotMachine{0x15e};

// Up to six crystals fed into `cid`; 0 leaves a slot empty.
struct CrystalUpgrade {
    Id cid = 0;
    std::array<Id, 6> consumed{};
    std::array<Long, 2> unused{};
    static auto fields(auto& m) { return std::tie(m.cid, m.consumed, m.unused); }
};
// The crystal as it stands now, the powers, and the crystals that were fed to it, 0 for a slot left empty.
struct CrystalUpgraded {
    Id cid = 0;
    Id kind = 0;
    Long level = 0;
    Count curexp = 0;
    Id heroid = 0;
    Long pos = 0;
    Count heroPower = 0, lordPower = 0;
    std::array<Id, 8> consumed{};
    static auto fields(auto& m) {
        return std::tie(m.cid, m.kind, m.level, m.curexp, m.heroid, m.pos, m.heroPower, m.lordPower, m.consumed);
    }
};
inline constexpr RequestId<CrystalUpgrade, CrystalUpgraded> kCrystalUpgrade{0x15f};

struct CrystalSet {
    Id hid = 0;
    Long slot = 0;
    Id cid = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.slot, m.cid); }
};
// The crystal now in the slot (0 when it was emptied), the one taken out, and the hero's and the lord's power.
struct CrystalSetDone {
    Id hid = 0;
    Long slot = 0;
    Id cid = 0;
    Id takenOut = 0;
    Count heroPower = 0, lordPower = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.slot, m.cid, m.takenOut, m.heroPower, m.lordPower); }
};
inline constexpr RequestId<CrystalSet, CrystalSetDone> kCrystalSet{0x160};

// The prize wheels and the mall

struct WheelSpin {
    WheelAction action{};
    Long unused = 1;
    static auto fields(auto& m) { return std::tie(m.action, m.unused); }
};
// Where the wheel stopped, the coins and gold left, and what it gave (item 0 for a listing). The ids pick config
// rows, so the reader throws for one that an int cannot hold.
struct LuckyWheelDrawn {
    WheelAction action{};
    Long stop = 0;
    Count coins = 0;
    Count gold = 0;
    int item = 0;
    Count count = 0;
    Count held = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.stop, m.coins, m.gold, m.item, m.count, m.held); }
};
inline constexpr RequestId<WheelSpin, LuckyWheelDrawn> kLuckyWheel{0x179};
// The holiday wheel names its coin.
struct HolidayWheelDrawn {
    WheelAction action{};
    Long stop = 0;
    int coin = 0;
    Count coins = 0;
    Count gold = 0;
    int item = 0;
    Count count = 0;
    Count held = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.stop, m.coin, m.coins, m.gold, m.item, m.count, m.held); }
};
inline constexpr RequestId<WheelSpin, HolidayWheelDrawn> kHolidayWheel{0x17a};

struct MallBuy {
    Id offer = 0;
    std::array<Long, 4> unused{};
    static auto fields(auto& m) { return std::tie(m.offer, m.unused); }
};
struct MallBought {
    Id offer = 0;
    std::array<Long, 4> reserved{};
    Count gold = 0;
    HeldItem coupon;
    static auto fields(auto& m) { return std::tie(m.offer, m.reserved, m.gold, m.coupon); }
};
inline constexpr RequestId<MallBuy, MallBought> kMallBuy{0x14b};

// The answer to a gem trade at the trading post, which the client reads but does not ask for: the action and the plot,
// the silver and the gold held now, and the item used with how many of it are left.
struct GemTraded {
    Long action = 0;
    Long pos = 0;
    Count silver = 0;
    Count gold = 0;
    HeldItem item;
    static auto fields(auto& m) { return std::tie(m.action, m.pos, m.silver, m.gold, m.item); }
};
inline constexpr PushId<GemTraded> kGemTradeAnswer{0x1113};

}  // namespace qelt
