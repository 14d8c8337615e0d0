// The pushes of timed events: activities, lotteries, cross-server rooms, the alchemist and the tower.
#include "framework/cloud.h"
#include "framework/upward/scene_layer.h"
#include "message/events/activities.h"
#include "message/pushes/common.h"
#include "state/lang.h"
#include "state/room.h"

namespace qelt::pushes {
namespace {

constexpr Long kRoomRunning = 1;

void onSNActivity(Message& m) {
    skipUid(m);
    const NetTable activity = m.getRow(NetTable::plain({"type", "id", "startTime", "endTime", "realId", "iskua"}));
    m.skip(3);
    // An unlisted activity is dropped before the upsert, so it gets no row in `ActiveInfo`.
    if (isUnlistedActivity(activity["type"], activity["id"])) return;
    // Rows are keyed by `realId`: a second push with the same one overwrites its row.
    dd.ActiveInfo.upsert("realId", activity["realId"]).assign(activity.row(1));
}

// Skips the three fields before the prize rows, so a caller must have read its own leading fields
// already.
NetTable readPrizes(Message& m) {
    m.skip(3);
    return m.getRows(tables::lotteryPrizes());
}

void onSNLotteryPaid(Message& m) {
    skipUid(m);
    const Seconds end = m.getLong();
    dd.LotteryPaid = readPrizes(m);
    dd.LotteryPaidTime = end;
}

void onSNLotteryHoliday(Message& m) {
    skipUid(m);
    Long start, end, ticket;
    m.read(start, end, ticket);
    dd.LotteryPaidActive = readPrizes(m);
    dd.LotteryPaidTimeActive = start;
    dd.LotteryPaidTimeEndActive = end;
    dd.LotteryPaidItem = ticket;
}

// With `KSRoom` 7, a row with roomid 7 and state 2 gives true, and state 1 gives false. So does a
// list without that room.
bool isOwnRoomOver() {
    for (const auto room : dd.KFRoomInfo) {
        if (room["roomid"] == dd.KSRoom && room["state"] > kRoomRunning) return true;
    }
    return false;
}

void onSNKFRoomInfo(Message& m) {
    skipUid(m);
    m.skip(9);  // the reason, and eight reserved
    dd.KFRoomInfo = m.getRows(tables::KFRoomInfo());
    // Worked out before the clear below, which would leave no rows to look through.
    const bool over = isOwnRoomOver();
    // Rooms are kept only while there are some and the player's own is not over. An empty list
    // also resets the room, but without the tip or the change of scene.
    if (!over && !dd.KFRoomInfo.empty()) return;

    dd.KFRoomInfo.clear();
    setRoom(0);
    if (over && isCurrentScene(SceneKind::World)) {
        yunClose(SceneKind::City);
        tip("活动已结束");
    }
}

void onSNAlchemist(Message& m) {
    skipUid(m);
    dd.myAlchemist = m.getRow(tables::myAlchemist());
}

// Returns whether one of the four columns differs from the held row, so the comparison must come
// before `now` replaces it.
bool onSNEvtTower(Message& m) {
    skipUid(m);
    NetTable now = m.getRow(tables::myTowerInfo());
    bool moved = false;
    for (const char* column : {"ceng", "bu", "state", "chang"}) moved |= now[column] != dd.myTowerInfo[column];
    dd.myTowerInfo = std::move(now);
    return moved;
}

}  // namespace

void addEventListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNActivity, onSNActivity);
    net.addEventListener(Qmb_notify_SNLotteryPaid, onSNLotteryPaid);
    net.addEventListener(Qmb_notify_SNLotteryHoliday, onSNLotteryHoliday);
    net.addEventListener(Qmb_notify_SNKFRoomInfo, onSNKFRoomInfo);
    net.addEventListener(Qmb_notify_SNAlchemist, onSNAlchemist);
    net.addEventListener(Qmb_notify_SNEvtTower, onSNEvtTower);
}

}  // namespace qelt::pushes
