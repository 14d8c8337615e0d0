// The server's general pushes, which keep the synced tables current, and what their callbacks are given.
// The readers lie in pushes/, by topic.
#pragma once

#include <optional>
#include <vector>

#include "message/answer.h"
#include "native/reply.h"
#include "protocol/economy.h"
#include "protocol/pushes.h"
#include "protocol/social.h"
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

using MallPurchase = Answer<MallBought>;

// The player and the city.
inline constexpr Reply<> Qmb_notify_SNUserEvent{kUserEventPush};
inline constexpr Reply<> Qmb_notify_SNCityOutput{kCityOutputPush};
inline constexpr Reply<> Qmb_notify_SNCityResource{kCityResourcePush};
inline constexpr Reply<ItemChanges> Qmb_notify_SNItem{kItemsPush};
inline constexpr Reply<> Qmb_notify_SNFuncData{kEffectsPush};
inline constexpr Reply<> Qmb_notify_SNNewDay{kNewDayPush};
inline constexpr Reply<Seconds> Qmb_notify_SNDailyUserActivity{kDailyPush};  // the chest's end time
inline constexpr Reply<> Qmb_notify_SNStageTask{kStageTaskPush};
inline constexpr Reply<int> Qmb_notify_SNGemTrade{kGemTradePush};  // the number of lots
inline constexpr Reply<> Qmb_notify_SNPrepaidCard{kCardPush};
inline constexpr Reply<> Qmb_notify_SNUnreadUserReports{kUnreadReportsPush};

// Soldiers, marches and heroes.
inline constexpr Reply<> Qmb_notify_SNSoldierTrap{kSoldiersPush};
inline constexpr Reply<std::optional<Id>> Qmb_notify_SNWatchTower{kWatchtowerPush};  // the march that is gone
inline constexpr Reply<TroopPush> Qmb_notify_SNMyTroop{kTroopPush};
inline constexpr Reply<> Qmb_notify_SNGeneralInfo{kHeroPush};
inline constexpr Reply<> Qmb_notify_SNGeneralSkill{kSkillsPush};
inline constexpr Reply<> Qmb_notify_SNGeneralPrisonStatus{kPrisonPush};
inline constexpr Reply<RowPush> Qmb_notify_SNEquip{kEquipmentPush};
inline constexpr Reply<> Qmb_notify_SNCrystals{kCrystalPush};
inline constexpr Reply<std::optional<RowPush>> Qmb_notify_SNCityZombie{kZombiePush};

// Notices.
inline constexpr Reply<> Qmb_notify_SNSysNotice{kNoticesPush};
inline constexpr Reply<> Qmb_notify_SNEvtGoogleRate{kRatingPush};
inline constexpr Reply<> Qmb_notify_SNAllyAdvertise{kAllianceAdvertPush};
inline constexpr Reply<> Qmb_ShareInfo{kShare.reply()};

// Rewards, help and tasks.
inline constexpr Reply<Drops> Qmb_notify_SNGetBonus{kDropPush};
inline constexpr Reply<HelpPush> Qmb_notify_SNAllyHelp{kAllianceHelpPush};
inline constexpr Reply<> Qmb_notify_SNUnionTec{kAllianceTecPush};
inline constexpr Reply<> Qmb_notify_SNTaskNewbie{kTasksPush};
inline constexpr Reply<> Qmb_notify_SNTaskAchieve{kGoldTaskPush};
inline constexpr Reply<> Qmb_notify_SNTaskNewbieEx{kTimedTaskPush};
inline constexpr Reply<> Qmb_notify_SNXmasStar{kXmasStarPush};

// Purchases and offers.
inline constexpr Reply<Topup> Qmb_notify_SNCharge{kChargePush};
inline constexpr Reply<> Qmb_notify_SNEvtContinuousTopup{kContinuousPush};
inline constexpr Reply<> Qmb_notify_SNEvtSumTopup{kCumulativePush};
inline constexpr Reply<> Qmb_notify_SNEvtSpreeATopup{kSpreePush};
inline constexpr Reply<> Qmb_notify_EvtRestrictedBonusTopup{kPackPush};
inline constexpr Reply<> Qmb_notify_SNEvtGoldReturn{kRebatePush};
inline constexpr Reply<> Qmb_notify_SNLuckyGold{kLuckyGoldPush};
inline constexpr Reply<> Qmb_notify_SNLuckyGoldBonus{kLuckyGoldBonusPush};
inline constexpr Reply<Long> Qmb_notify_SNEvtMall{kMallPush};  // the reason; 1 asks to show the newest offer
inline constexpr Reply<MallPurchase> Qmb_notify_EvtMallBuy{kMallBuy.reply()};

// Timed events.
inline constexpr Reply<> Qmb_notify_SNActivity{kActivityPush};
inline constexpr Reply<> Qmb_notify_SNLotteryPaid{kWheelPush};
inline constexpr Reply<> Qmb_notify_SNLotteryHoliday{kHolidayPush};
inline constexpr Reply<> Qmb_notify_SNKFRoomInfo{kRoomPush};
inline constexpr Reply<> Qmb_notify_SNAlchemist{kAlchemistPush};
inline constexpr Reply<bool> Qmb_notify_SNEvtTower{kClimbTowerPush};  // whether the climber has moved

class Message;
Message mallBuyRequest(Id offer);

void global_addEventListener();

}  // namespace qelt
