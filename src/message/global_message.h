// The server's general pushes, which keep the synced tables current, and what their callbacks are given.
// The readers lie in pushes/, by topic.
#pragma once

#include <optional>
#include <vector>

#include "native/reply.h"
#include "state/gift_list.h"
#include "state/records.h"

namespace qelt {

// Why a row is pushed. Where a push has other numbers, they mean `Set`.
enum class PushReason { Set = 0, Gone = 1 };

struct ItemChanges {
    struct Change {
        Id item;
        Count change;
    };

    Long reason = 0;
    std::vector<Change> changes;
};

// Which row a push was about.
struct RowPush {
    PushReason reason{};
    Id id = 0;
};

struct TroopPush : RowPush {
    Long type = 0;  // only of a troop that has ended
    Id uid = 0;
};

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

struct Drops {
    DropSource from{};
    std::vector<Gift> gifts;
};

struct HelpPush {
    Id user_id = 0;
    PushReason reason{};
    HelpRequest help;
    bool updated = false;  // another member's entry was there already
};

struct Topup {
    Id charge = 0;
    std::vector<Gift> gifts;
};

struct MallPurchase {
    Code code;
    Id offer = 0;
};

// The player and the city.
inline constexpr Reply<> Qmb_notify_SNUserEvent{0x10000009};
inline constexpr Reply<> Qmb_notify_SNCityOutput{0x10000012};
inline constexpr Reply<> Qmb_notify_SNCityResource{0x10000013};
inline constexpr Reply<ItemChanges> Qmb_notify_SNItem{0x10000014};
inline constexpr Reply<> Qmb_notify_SNFuncData{0x1000000d};
inline constexpr Reply<> Qmb_notify_SNNewDay{0x1000001f};
inline constexpr Reply<Seconds> Qmb_notify_SNDailyUserActivity{0x10000021};  // the chest's end time
inline constexpr Reply<> Qmb_notify_SNStageTask{0x10000017};
inline constexpr Reply<int> Qmb_notify_SNGemTrade{0x10000026};  // the number of lots
inline constexpr Reply<> Qmb_notify_SNPrepaidCard{0x1000001d};
inline constexpr Reply<> Qmb_notify_SNUnreadUserReports{0x1000002d};

// Soldiers, marches and heroes.
inline constexpr Reply<> Qmb_notify_SNSoldierTrap{0x10000011};
inline constexpr Reply<std::optional<Id>> Qmb_notify_SNWatchTower{0x1000000c};  // the march that is gone
inline constexpr Reply<TroopPush> Qmb_notify_SNMyTroop{0x10000005};
inline constexpr Reply<> Qmb_notify_SNGeneralInfo{0x10000029};
inline constexpr Reply<> Qmb_notify_SNGeneralSkill{0x1000002a};
inline constexpr Reply<> Qmb_notify_SNGeneralPrisonStatus{0x10000042};
inline constexpr Reply<RowPush> Qmb_notify_SNEquip{0x1000002b};
inline constexpr Reply<> Qmb_notify_SNCrystals{0x1000002c};
inline constexpr Reply<std::optional<RowPush>> Qmb_notify_SNCityZombie{0x1000002e};

// Notices.
inline constexpr Reply<> Qmb_notify_SNSysNotice{0x10000032};
inline constexpr Reply<> Qmb_notify_SNEvtGoogleRate{0x10000039};
inline constexpr Reply<> Qmb_notify_SNAllyAdvertise{0x10000018};
inline constexpr Reply<> Qmb_ShareInfo{0x00001F0C};

// Rewards, help and tasks.
inline constexpr Reply<Drops> Qmb_notify_SNGetBonus{0x10000004};
inline constexpr Reply<HelpPush> Qmb_notify_SNAllyHelp{0x1000000f};
inline constexpr Reply<> Qmb_notify_SNUnionTec{0x1000001b};
inline constexpr Reply<> Qmb_notify_SNTaskNewbie{0x1000002f};
inline constexpr Reply<> Qmb_notify_SNTaskAchieve{0x10000030};
inline constexpr Reply<> Qmb_notify_SNTaskNewbieEx{0x1000003b};
inline constexpr Reply<> Qmb_notify_SNXmasStar{0x1000000a};

// Purchases and offers.
inline constexpr Reply<Topup> Qmb_notify_SNCharge{0x10000037};
inline constexpr Reply<> Qmb_notify_SNEvtContinuousTopup{0x10000022};
inline constexpr Reply<> Qmb_notify_SNEvtSumTopup{0x10000024};
inline constexpr Reply<> Qmb_notify_SNEvtSpreeATopup{0x10000044};
inline constexpr Reply<> Qmb_notify_EvtRestrictedBonusTopup{0x10000047};
inline constexpr Reply<> Qmb_notify_SNEvtGoldReturn{0x10000048};
inline constexpr Reply<> Qmb_notify_SNLuckyGold{0x10000040};
inline constexpr Reply<> Qmb_notify_SNLuckyGoldBonus{0x10000041};
inline constexpr Reply<Long> Qmb_notify_SNEvtMall{0x1000001e};  // the reason; 1 asks to show the newest offer
inline constexpr Reply<MallPurchase> Qmb_notify_EvtMallBuy{0x0000114b};

// Timed events.
inline constexpr Reply<> Qmb_notify_SNActivity{0x1000003c};
inline constexpr Reply<> Qmb_notify_SNLotteryPaid{0x1000003e};
inline constexpr Reply<> Qmb_notify_SNLotteryHoliday{0x1000003f};
inline constexpr Reply<> Qmb_notify_SNKFRoomInfo{0x10000101};
inline constexpr Reply<> Qmb_notify_SNAlchemist{0x10000045};
inline constexpr Reply<bool> Qmb_notify_SNEvtTower{0x10000027};  // whether the climber has moved

class Message;
Message mallBuyRequest(Id offer);

void global_addEventListener();

}  // namespace qelt
