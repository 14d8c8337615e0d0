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

struct PlayerDetails {
    Id _uid = 0;
    std::string _name;
    Id _pic = 0;
    Long _level = 0;
    Id _unionid = 0;
    Long _uionoff = 0;  // the player's rank in the alliance
    std::string _unionflag, _unionname;
    Count _totalpower = 0;
    Count _heropower = 0, _soldierpower = 0, _citypower = 0, _buildpower = 0, _tecpower = 0;
    Count _atkwon = 0, _atklost = 0, _defwon = 0, _deflost = 0;
    Count _soldierkill = 0, _soldierlost = 0;
    Count _citykill = 0, _citylost = 0;  // wall defences
    Long _relicpower = 0;                // the alliance's place in the ranking
    Id _totem = 0;
};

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
