#include "message/personal/daily.h"

#include "framework/net_layer.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

OnlinePackResult onGetReward(Message& m) {
    OnlinePackResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Seconds next;
    m.read(next, result.pack);
    dd.mygifts.set("onlinepack", next).set("onlinepackid", result.pack);
    return result;
}

DailyGoal readGoal(Message& m) {
    DailyGoal goal;
    m.read(goal.curstar, goal.progress, goal.curgoal, goal.rewardtype, goal.rewardtid, goal.rewardcount);
    return goal;
}

DailyGoals onGetDaytaskList(Message& m) {
    DailyGoals result{m.getCode()};
    if (!result.code.ok()) return result;
    m.skip(2);  // the reset time and the target level
    for (DailyGoal& goal : result.goals) goal = readGoal(m);
    Long step;
    m.read(result.boxesTaken, result.goldBox, step);
    // All the counts come first, then all the rows.
    for (auto& rewards : result.rewards) rewards.resize(std::size_t(m.getCount()));
    for (auto& rewards : result.rewards) {
        for (Gift& gift : rewards) m.read(gift.kind, gift.id, gift.count);
    }
    dd.myDayTask.set("time", result.goldBox).set("getStep", step);
    return result;
}

DailyReward onGetDaytaskReward(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    return {code, m.getLong(), readGoal(m), m.get<int>()};
}

GoldBoxResult onGetDaytaskNext(Message& m) {
    GoldBoxResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Long step;
    m.read(result.goldBox, step);
    dd.myDayTask.set("time", result.goldBox).set("getStep", step);
    return result;
}

}  // namespace

Message onlinePackRequest() {
    return request(0x132);
}

Message dailyGoalsRequest() {
    return request(0x53);
}

Message dailyRewardRequest(int kind) {
    return request(0x16b, kind);
}

Message goldBoxRequest() {
    return request(0x16d);
}

void addDailyListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_online_GetReward, onGetReward);
    net.addEventListener(Qmb_daytask_GetList, onGetDaytaskList);
    net.addEventListener(Qmb_daytask_GetReward, onGetDaytaskReward);
    net.addEventListener(Qmb_daytask_GetNextBox, onGetDaytaskNext);
}

}  // namespace qelt
