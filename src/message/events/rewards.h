// Rewards, codes and exchanges: the newbie task, invitation and gift codes, lucky gold, item recipes and city skins.
#pragma once

#include <map>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/events.h"

namespace qelt {

enum class CandyOutcome;

// Its `nowji` are the invitation points, and `haveji` those up to which the rewards are taken.
using InvitationInfo = Answer<Invitations>;

struct InviteeEvents {
    struct Event {
        static constexpr Long kAccepted = 1000;  // above it: the headquarters level reached

        Seconds time = 0;
        Id playerid = 0;
        std::string playername;
        Long event = 0;
        Count jifen = 0;  // points earned
    };

    Code code;
    Id cursor = 0;  // 0 after the last page
    std::map<Id, Event> byId;
};

using UsedInvitation = Answer<OwnInvitation>;

struct LuckyGoldGrab {
    Code code;
    CandyOutcome type{};
    Count GoldCount = 0;
};

using LuckyGoldDetail = Answer<LuckyGoldWinners>;

using AvatarResult = Answer<AvatarShown>;  // the skin now shown; 0 for none

inline constexpr Reply<Code> Qmb_TaskNewbieTakeBonus{kNewbieBonus.reply()};
inline constexpr Reply<InvitationInfo> Qmb_GetInvitationCodeInfo{kInvitationInfo.reply()};
inline constexpr Reply<InviteeEvents> Qmb_GetInviteeSnsInfo{kInviteeEvents.reply()};
inline constexpr Reply<UsedInvitation> Qmb_UseInvitationCode{kUseInvitation.reply()};
inline constexpr Reply<InvitationInfo> Qmb_TakeInvitationBonus{kInvitationBonus.reply()};
inline constexpr Reply<Code> Qmb_TakeGroupGiftCodeBonus{kUseGiftCode.reply()};
inline constexpr Reply<LuckyGoldGrab> Qmb_LuckyGoldGrab{kLuckyGoldGrab.reply()};
inline constexpr Reply<LuckyGoldDetail> Qmb_GetLuckyGoldDetail{kLuckyGoldDetail.reply()};
inline constexpr Reply<Code> Qmb_ItemExchange{kItemExchange.reply()};
inline constexpr Reply<AvatarResult> Qmb_SetAvatar{kSetAvatar.reply()};

Message newbieBonusRequest();
Message invitationInfoRequest();
Message inviteeEventsRequest(Id cursor);
Message useInvitationRequest(std::string_view code);
Message invitationBonusRequest();
Message giftCodeRequest(std::string_view code);
Message luckyGoldGrabRequest();    // the next packet
Message luckyGoldDetailRequest();  // the winners of the last one
Message itemExchangeRequest(Id recipe);
Message setAvatarRequest(AvatarAction action, Id skin = 0);

void addRewardCodeListeners();

}  // namespace qelt
