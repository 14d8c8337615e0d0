// The player's own account: name, VIP, month cards, offers, rankings, daily rewards, the alchemist and decomposition.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/message.h"
#include "native/reply.h"
#include "state/gift_list.h"

namespace qelt {

enum class Ranking { Power = 0, Kills = 1 };

struct ChangeNameResult {
    Code code;
    std::string name;
};

// A result code with the one number that comes with success.
struct GainResult {
    Code code;
    Count gained = 0;
};

struct RankPage {
    struct Row {
        Long user_rank;
        Id user_id;
        Id user_pic;
        std::string user_name;
        Long union_office;
        Id union_id;
        std::string union_short;
        std::string union_name;
        Count value;
    };

    Code code;
    Seconds openTime = 0;
    Ranking type{};
    bool ifLast = false;
    Long myRank = 0;
    std::vector<Row> rows;
};

// 0 or less is unranked.
struct MyRanks {
    Code code;
    Long fightRank = 0;
    Long killRank = 0;
    Long unionFightRank = 0;
    Long unionKillRank = 0;
};

struct OfferList {
    struct Offer {
        Id id = 0;
        Long type = 0;
        Long typeparam = 0;
        Seconds endtime = 0;
    };

    Code code;
    std::vector<Offer> offers;
};

struct OnlinePackResult {
    Code code;
    Id pack = 0;  // the next one
};

struct DailyGoal {
    Long curstar = 0;
    Count progress = 0;
    Count curgoal = 0;
    GiftKind rewardtype{};
    Id rewardtid = 0;
    Count rewardcount = 0;
};

struct DailyGoals {
    Code code;
    std::array<DailyGoal, 5> goals{};
    Long boxesTaken = 0;
    Seconds goldBox = 0;  // 0 none, 1 taken, otherwise when it expires
    std::array<std::vector<Gift>, 6> rewards{};
};

struct DailyReward {
    Code code;
    Long kind = 0;  // 0 the star box, 1 to 5 a goal
    DailyGoal goal;
    Long boxesTaken = 0;
};

struct GoldBoxResult {
    Code code;
    Seconds goldBox = 0;
};

struct AlchemistResult {
    Code code;
    Long action = 0;
};

inline constexpr Reply<ChangeNameResult> Qmb_User_ChangeName{0x110b};
inline constexpr Reply<Code> Qmb_vip_Activation{0x1139};
inline constexpr Reply<GainResult> Qmb_card_TakePrepaidCard{0x1152};
inline constexpr Reply<Code> Qmb_charge_TestCharge{0x1135};
inline constexpr Reply<RankPage> Qmb_GetRankUser{0x101b};
inline constexpr Reply<MyRanks> Qmb_GetUserRankInfo{0x1047};
inline constexpr Reply<OfferList> Qmb_charge_GetTopupLists{0x1043};
inline constexpr Reply<OnlinePackResult> Qmb_online_GetReward{0x1132};
inline constexpr Reply<DailyGoals> Qmb_daytask_GetList{0x1053};
inline constexpr Reply<DailyReward> Qmb_daytask_GetReward{0x116b};
inline constexpr Reply<GoldBoxResult> Qmb_daytask_GetNextBox{0x116d};
inline constexpr Reply<AlchemistResult> Qmb_AlchemistAction{0x1143};
inline constexpr Reply<GainResult> Qmb_GemDecompose{0x1144};
inline constexpr Reply<Code> Qmb_EquipSell{0x114f};
inline constexpr Reply<Code> Qmb_RestrictedBonusTopupTakeBonus{0x1180};

Message changeLordNameRequest(std::string_view name);
Message changeFaceRequest(Id face);
Message vipActivationRequest(Id item);
Message monthCardRequest(int card);  // 0 or 1
Message testChargeRequest(Id offer);
Message rankPageRequest(Ranking ranking, Long lastRankShown);
Message rankSearchRequest(Ranking ranking, std::string_view name);
Message myRanksRequest();
Message chargeListsRequest();
Message onlinePackRequest();
Message dailyGoalsRequest();
Message dailyRewardRequest(int kind);
Message goldBoxRequest();
Message alchemistRequest(Long action, Long parameter, Id gift = 0, Count count = 0);
Message gemDecomposeRequest(Id gem);
Message equipSellRequest(Id tid);
Message restrictedBonusRequest(Id pack);

void user_addEventListener();

}  // namespace qelt
