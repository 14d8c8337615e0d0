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

constexpr int kName = 15, kTag = 3;
constexpr Long kFestivalEvent = 202;

struct EventWindow {
    Id id;
    const char* begin;  // columns of `myinfo`
    const char* end;
};
constexpr EventWindow kEventWindows[]{
    {1, "pataBegin", "pataEnd"}, {2, "treeBegin", "treeEnd"}, {3, "towerBegin", "towerEnd"}};

Code onGetActivityLists(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    NetTable activities = m.getRows(tables::ActiveInfo());
    if (activities.empty()) return code;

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
    for (int left = m.getCount(); left > 0; --left) {
        LevelActivity& activity = result.byId[m.getLong()];
        m.read(activity.startTime, activity.endTime, activity.point);
        m.skip(4);
        for (auto& goal : activity.goals) m.read(goal.player, goal.Max);
        m.skip(8);
    }
    return result;
}

RankedActivity::Server readServer(Message& m) {
    RankedActivity::Server server{m.getLong(), m.getLong(), m.getSuperLong()};
    for (Long& reserved : server.kuabaoliu) m.read(reserved);
    return server;
}

RankedActivity onGetCommonActivity(Message& m) {
    RankedActivity a{m.getCode()};
    if (!a.code.ok()) return a;
    m.skip();  // its type
    m.read(a.id, a.startTime, a.endTime, a.realId, a.iskua);
    m.skip(3);
    m.read(a.bastStartTime, a.bastEndTime);
    a.bastPoint = m.getSuperLong();
    m.read(a.bastRank, a.joinLevel);
    a.activePoint = m.getSuperLong();
    m.read(a.activeRank, a.kuaRank, a.kuaRewardId);
    m.skip(8);
    a.ServerInfo = m.getList(readServer);
    return a;
}

std::map<Long, MedalHolder> readMedalHolders(Message& m) {
    std::map<Long, MedalHolder> byRank;
    for (int left = m.getCount(); left > 0; --left) {
        MedalHolder& holder = byRank[m.getLong()];
        holder = {m.getLong(), m.getLong(), m.getLong(), m.getString(kName), m.getString(kTag), m.getSuperLong()};
        m.read(holder.flg);
        for (Long& reserved : holder.baoliu) m.read(reserved);
    }
    return byRank;
}

MedalRanking onGetActivityTotalLists(Message& m) {
    MedalRanking ranking{m.getCode()};
    if (!ranking.code.ok()) return ranking;
    m.read(ranking.startTime, ranking.endTime, ranking.last, ranking.mingci);
    ranking.point = m.getSuperLong();
    ranking.byRank = readMedalHolders(m);
    return ranking;
}

PastMedalRanking onGetActivityTotalHistory(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    return {code, m.getLong(), m.getLong(), m.getLong(), readMedalHolders(m)};
}

TodayEvent onQmb_GetTodayEvent(Message& m) {
    TodayEvent event{getCodeWithTip(m)};
    if (!event.code.ok()) return event;
    m.read(event.id, event.count);
    m.skip();  // its end
    return event;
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
    const Long room = m.getLong();
    if (room > 0) {
        dd.mycity.set("cid", m.getLong());
        showSuccess("进入成功！");
    }
    setRoom(room);
    return code;
}

RoomRankPage::Row readRoomRank(Message& m) {
    RoomRankPage::Row row{m.getLong(),        m.getLong(),       m.getLong(),        m.getLong(),
                          m.getString(kName), m.getString(kTag), m.getString(kName), m.getSuperLong()};
    m.skip(4);
    return row;
}

RoomRankPage onGetKFActivityRank(Message& m) {
    RoomRankPage page{m.getCode()};
    if (!page.code.ok()) return page;
    m.read(page.roomid, page.type, page.startime, page.endtime, page.ifLast, page.myRank);
    page.myPower = m.getSuperLong();
    page.rows = m.getList(readRoomRank);
    return page;
}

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
