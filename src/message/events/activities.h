// The running activities, their rankings, and the way into a cross-server room.
#pragma once

#include <array>
#include <map>

#include "engine/base/clock.h"
#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/activities.h"
#include "state/rules/activities.h"

namespace qelt {

struct LevelActivities {
    Code code;
    std::map<Id, LevelActivity> byId;
};

// In all of these a rank of 0 means not ranked.
using RankedActivity = Answer<RankedActivityState>;

struct MedalHolder {
    Id userid = 0;
    Long serverid = 0;
    Id ico = 0;
    std::string name;
    std::string tag;  // of their alliance
    Count point = 0;
    Long flg = 0;
    std::array<Long, 3> baoliu{};  // reserved
};

struct MedalRanking {
    Code code;
    Seconds startTime = 0, endTime = 0;
    bool last = false;  // page
    Long mingci = 0;    // the player's rank
    Count point = 0;
    std::map<Long, MedalHolder> byRank;
};

struct PastMedalRanking {
    Code code;
    Long pos = 0;  // the cursor for the one before it
    Seconds startTime = 0, endTime = 0;
    std::map<Long, MedalHolder> byRank;
};

using TodayEvent = Answer<TodayEventState>;
using RoomRankPage = Answer<RoomRankRows>;

inline constexpr Reply<Code> Qmb_GetActivityLists{
    kActivityLists.reply()};  // into `dd.ActiveInfo` and the event windows of `myinfo`
inline constexpr Reply<LevelActivities> Qmb_GetActScrambleUserInfo{kLevelActivities.reply()};
inline constexpr Reply<RankedActivity> Qmb_GetCommonActivity{kRankedActivity.reply()};
inline constexpr Reply<MedalRanking> Qmb_GetActivityTotalLists{kMedalRanking.reply()};
inline constexpr Reply<PastMedalRanking> Qmb_GetActivityTotalHistory{kPastMedalRanking.reply()};
inline constexpr Reply<TodayEvent> Qmb_GetTodayEvent{kTodayEvent.reply()};
inline constexpr Reply<Code> Qmb_AllyMonsterRushOpen{kMonsterRush.reply()};
inline constexpr Reply<Code> Qmv_KFSingup{kRoomSignUp.reply()};
inline constexpr Reply<Code> Qmv_KFEnter{kEnterRoom.reply()};
inline constexpr Reply<RoomRankPage> Qmv_GetKFActivityRank{kRoomRanking.reply()};

Message activityListsRequest();
Message levelActivitiesRequest();
Message rankedActivityRequest(Id realId);
Message medalRankingRequest(Count rowsHeld);
Message pastMedalRankingRequest(Long cursor);
Message todayEventRequest();
Message monsterRushRequest();
// For the last room of `dd.KFRoomInfo`.
Message roomSignUpRequest();
Message enterRoomRequest();
Message roomRankingRequest(RoomRanking kind, Long lastShown);

inline constexpr Long kEventWindowType = 3;  // a season, which only opens an event's entrance

// These never get a row in `dd.ActiveInfo`.
constexpr bool isUnlistedActivity(Long type, Id id) {
    return type == kEventWindowType || id == 998 || id == 999;
}

void addActivityListeners();

}  // namespace qelt
