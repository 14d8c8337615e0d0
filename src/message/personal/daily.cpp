/*
 * Handles the online pack, the daily goals and the gold box. The replies update `dd.mygifts` and
 * `dd.myDayTask` on success and go back to the caller as results. Listing the goals and opening a
 * gold box both write `time` and `getStep`, so those fields follow whichever reply came last.
 */
#include "message/personal/daily.h"

#include "framework/net_layer.h"
#include "message/request.h"
#include "protocol/personal.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

OnlinePackResult onGetReward(Message& m) {
    const auto claimed = readAnswer<OnlinePackClaimed>(m);
    if (claimed.code.ok()) dd.mygifts.set("onlinepack", claimed.next).set("onlinepackid", claimed.pack);
    return claimed;
}

DailyGoals onGetDaytaskList(Message& m) {
    DailyGoals result{m.getCode()};
    if (!result.code.ok()) return result;
    m.skip(2);  // the reset time and the target level
    // The reply gives no number of goals: as many are read as `result.goals` holds, so its size
    // must match the server's, or everything after it is read from the wrong place.
    for (DailyGoal& goal : result.goals) goal = decode<DailyGoal>(m);
    Long step;
    m.read(result.boxesTaken, result.goldBox, step);
    // All the counts come first, then all the rows.
    for (auto& rewards : result.rewards) rewards.resize(std::size_t(m.getCount()));
    // The rows follow without separators, so the sizes set above decide where each list ends. With
    // counts 2 and 1, the first two gifts go to the first list and the third to the next.
    for (auto& rewards : result.rewards) {
        for (Gift& gift : rewards) m.read(gift.kind, gift.id, gift.count);
    }
    // `step` is kept only here and is not part of the result.
    dd.myDayTask.set("time", result.goldBox).set("getStep", step);
    return result;
}

// Passes the reply on without touching `dd`, so whoever receives the result has to act on the
// reward.
DailyReward onGetDaytaskReward(Message& m) {
    return readAnswer<DailyRewardClaimed>(m);
}

GoldBoxResult onGetDaytaskNext(Message& m) {
    const auto opened = readAnswer<GoldBoxOpened>(m);
    if (opened.code.ok()) dd.myDayTask.set("time", opened.goldBox).set("getStep", opened.step);
    return opened;
}

}  // namespace

Message onlinePackRequest() {
    return request(kOnlinePack);
}

Message dailyGoalsRequest() {
    return request(kDailyGoals);
}

Message dailyRewardRequest(int kind) {
    return request(kDailyReward, {kind});
}

Message goldBoxRequest() {
    return request(kGoldBox);
}

void addDailyListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_online_GetReward, onGetReward);
    net.addEventListener(Qmb_daytask_GetList, onGetDaytaskList);
    net.addEventListener(Qmb_daytask_GetReward, onGetDaytaskReward);
    net.addEventListener(Qmb_daytask_GetNextBox, onGetDaytaskNext);
}

}  // namespace qelt
