/*
 * Builds the requests for activities, rankings and cross-server rooms, and turns their replies
 * into results for the listeners. Most handlers only decode and return what came; the activity
 * list and the room entry also write to `dd`. The list splits into visible activities and the
 * windows of three seasonal events. The room requests take their room from `dd.KFRoomInfo` at the
 * moment they are built.
 */
#include "message/events/activities.h"

#include "framework/net_layer.h"
#include "message/reply_tips.h"
#include "message/request.h"
#include "protocol/activities.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/room.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

constexpr Long kFestivalEvent = 202;

struct EventWindow {
    Id id;
    const char* begin;  // columns of `myinfo`
    const char* end;
};
// Pairs the id of a season row with the two `myinfo` columns that take its times; a season whose
// id is missing here is dropped without a trace.
constexpr EventWindow kEventWindows[]{
    {1, "pataBegin", "pataEnd"}, {2, "treeBegin", "treeEnd"}, {3, "towerBegin", "towerEnd"}};

Code onGetActivityLists(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    NetTable activities = m.getRows(tables::ActiveInfo());
    // An empty reply leaves the stored list and windows as they were. The test comes before the
    // filter, so a reply with nothing but unlisted rows does empty `dd.ActiveInfo`.
    if (activities.empty()) return code;

    // The windows are read from this copy because the filter removes the very rows that carry
    // them. A row of type 3 with id 2, for example, sets `treeBegin` and `treeEnd` but never
    // reaches `dd.ActiveInfo`.
    const NetTable all = activities;
    activities.removeRowsIf([](ConstTableRow row) { return isUnlistedActivity(row["type"], row["id"]); });
    dd.ActiveInfo = std::move(activities);
    for (const auto row : all) {
        for (const EventWindow& window : kEventWindows) {
            if (row["type"] != kEventWindowType || row["id"] != window.id) continue;
            dd.myinfo.set(window.begin, row["startTime"]).set(window.end, row["endTime"]);
        }
    }
    return code;
}

LevelActivities onGetActScrambleUserInfo(Message& m) {
    LevelActivities result{m.getCode()};
    if (!result.code.ok()) return result;
    for (const LevelActivityRow& row : decode<LevelActivityRows>(m).rows) {
        // Keyed by id, so a repeated id overwrites the earlier row.
        LevelActivity& activity = result.byId[row.id];
        activity.startTime = row.startTime;
        activity.endTime = row.endTime;
        activity.point = row.point;
        for (std::size_t k = 0; k < activity.goals.size(); ++k)
            activity.goals[k] = {row.goals[k].player, row.goals[k].Max};
    }
    return result;
}

RankedActivity onGetCommonActivity(Message& m) {
    return readAnswer<RankedActivityState>(m);
}

// Moves the names and tags out of `places`, so the caller must not read them afterwards. The map
// orders the holders by rank, and of two with the same rank the later one stays.
std::map<Long, MedalHolder> medalHolders(std::vector<MedalPlace>& places) {
    std::map<Long, MedalHolder> byRank;
    for (MedalPlace& p : places) {
        byRank[p.rank] = {p.userid,      p.serverid, p.ico,   std::move(p.name.value), std::move(p.tag.value),
                          p.point.value, p.flg,      p.baoliu};
    }
    return byRank;
}

MedalRanking onGetActivityTotalLists(Message& m) {
    MedalRanking ranking{m.getCode()};
    if (!ranking.code.ok()) return ranking;
    auto page = decode<MedalPage>(m);
    ranking.startTime = page.startTime;
    ranking.endTime = page.endTime;
    ranking.last = page.last;
    ranking.mingci = page.mingci;
    ranking.point = page.point.value;
    // Holds the places of this page only; joining pages is left to the receiver, which learns from
    // `last` whether more follow.
    ranking.byRank = medalHolders(page.places);
    return ranking;
}

PastMedalRanking onGetActivityTotalHistory(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    auto page = decode<PastMedalPage>(m);
    return {code, page.pos, page.startTime, page.endTime, medalHolders(page.places)};
}

TodayEvent onQmb_GetTodayEvent(Message& m) {
    return readAnswer<TodayEventState>(m, getCodeWithTip(m));
}

Code onQmb_AllyMonsterRushOpen(Message& m) {
    return readOutcome(m, "开启成功");
}

Code onKFSingup(Message& m) {
    return readOutcome(m, "报名成功！");
}

Code onKFEnter(Message& m) {
    const Code code = getCodeWithTip(m);
    if (!code.ok()) return code;
    const Long room = decode<RoomEntered>(m).room;
    // The city id follows the room only when one was entered, so it must not be read otherwise. It
    // is stored before `setRoom` runs, which therefore already finds the new `cid`.
    if (room > 0) {
        dd.mycity.set("cid", m.getLong());
        showSuccess("进入成功！");
    }
    // Reached with a room of 0 too, so an accepted reply without a room still updates the current
    // one.
    setRoom(room);
    return code;
}

RoomRankPage onGetKFActivityRank(Message& m) {
    return readAnswer<RoomRankRows>(m);
}

// Rows count from 1, so with three rooms row 3 is the last. Without rooms the result is 0, and the
// sign-up, entry and ranking requests then carry that 0.
Long newestRoom() {
    const NetTable& rooms = dd.KFRoomInfo;
    return rooms.empty() ? 0 : rooms.row(rooms.rowCount())["roomid"];
}

}  // namespace

Message activityListsRequest() {
    return request(kActivityLists);
}

Message levelActivitiesRequest() {
    return request(kLevelActivities);
}

Message rankedActivityRequest(Id realId) {
    return request(kRankedActivity, {realId});
}

Message medalRankingRequest(Count rowsHeld) {
    return request(kMedalRanking, {rowsHeld});
}

// `cursor` is the `pos` of the `PastMedalRanking` received before, which leads one ranking further
// back.
Message pastMedalRankingRequest(Long cursor) {
    return request(kPastMedalRanking, {cursor});
}

Message todayEventRequest() {
    return request(kTodayEvent, {kFestivalEvent});
}

Message monsterRushRequest() {
    return request(kMonsterRush);
}

Message roomSignUpRequest() {
    return request(kRoomSignUp, {newestRoom(), {}});
}

Message enterRoomRequest() {
    return request(kEnterRoom, {newestRoom(), {}});
}

Message roomRankingRequest(RoomRanking kind, Long lastShown) {
    return request(kRoomRanking, {newestRoom(), kind, lastShown});
}

// Needs `qz.net` to be set. A handler returns the type that its `Reply` is declared with in the
// header, so the two have to change together.
void addActivityListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_GetActivityLists, onGetActivityLists);
    net.addEventListener(Qmb_GetActScrambleUserInfo, onGetActScrambleUserInfo);
    net.addEventListener(Qmb_GetCommonActivity, onGetCommonActivity);
    net.addEventListener(Qmb_GetActivityTotalLists, onGetActivityTotalLists);
    net.addEventListener(Qmb_GetActivityTotalHistory, onGetActivityTotalHistory);
    net.addEventListener(Qmb_GetTodayEvent, onQmb_GetTodayEvent);
    net.addEventListener(Qmb_AllyMonsterRushOpen, onQmb_AllyMonsterRushOpen);
    net.addEventListener(Qmv_KFSingup, onKFSingup);
    net.addEventListener(Qmv_KFEnter, onKFEnter);
    net.addEventListener(Qmv_GetKFActivityRank, onGetKFActivityRank);
}

}  // namespace qelt
