// The city's name, protection and plots, the daily sign-in, the heroes' offices, and the details of any player.
#pragma once

#include <string>

#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/city.h"
#include "protocol/construction.h"
#include "protocol/heroes.h"
#include "state/action_codes.h"

namespace qelt {

using CityNameResult = Answer<Renamed>;

using PlayerDetails = LordCard;

struct UserInfoResult {
    Code code;
    PlayerDetails player;
};

using UnlockLandResult = Answer<LandUnlocked>;  // its plot whatever the code
using HeroOfficeResult = Answer<HeroOfficeOrder>;

inline constexpr Reply<CityNameResult> Qmb_City_ChangeName{kCityName.reply()};
inline constexpr Reply<UserInfoResult> Qmb_City_UserInfo{kUserInfo.reply()};
inline constexpr Reply<> Qmb_City_RemoveProtection{kRemoveProtection.reply()};
inline constexpr Reply<UnlockLandResult> Qmb_UnlockCityLand{kUnlockLand.reply()};
inline constexpr Reply<Code> Qmb_Attendance{kAttendance.reply()};
inline constexpr Reply<HeroOfficeResult> Qmb_hero_office{kHeroOffice.reply()};

Message changeCityNameRequest(std::string_view name);
Message userInfoRequest(Id player, std::string_view name = {});  // player 0 searches by name
Message removeProtectionRequest();                               // of whichever kind the city is under
Message unlockLandRequest(Long pos);
Message attendanceRequest();
Message heroOfficeRequest(Id hid, HeroOffice office);

void addAffairListeners();

}  // namespace qelt
