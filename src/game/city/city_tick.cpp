/*
 * Does the city's regular work, one round at each call of dealScript. The round refreshes the map
 * and the HUD, charges the army's food, moves the notice ticker on and keeps the login streak.
 * What must last between rounds is kept outside these functions: in dd, in the layer's broadState
 * and, for the streak, in the stored preferences.
 */
#include "game/city/city_tick.h"

#include "engine/base/preferences.h"
#include "framework/net_layer.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/toasts.h"
#include "game/city/city_buildings.h"
#include "game/city/city_layer.h"
#include "game/city/city_objects.h"
#include "game/city/city_walkers.h"
#include "game/city/map_notices.h"
#include "game/hud/event_buttons.h"
#include "game/hud/hud_element.h"
#include "game/hud/notice_bar.h"
#include "game/hud/prompts.h"
#include "game/hud/queues/queue_panel.h"
#include "game/hud/task_bar.h"
#include "game/hud/top_bar.h"
#include "message/events/activities.h"
#include "message/personal/offers.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/qz.h"
#include "state/split.h"
#include "state/time_units.h"

namespace qelt {
namespace {

constexpr Seconds kUpkeepStep = 10;
constexpr Seconds kNoticeIsNewsFor = 10;

// Up to the first backslash, on one line.
std::string gistOf(const SystemNotice& notice) {
    // A text without a backslash is kept whole. The line mark is a slash and an n, so "Hello/nall"
    // becomes "Hello all".
    return fmt::format("{}", fmt::join(Split(notice.content.substr(0, notice.content.find('\\')), "/n"), " "));
}

// Each notice scrolls by as its title and then its text.
void checkBroadMsg(CityLayer::Broadcast& state) {
    using Phase = CityLayer::Broadcast::Phase;
    // Covers an empty list as well as one that has become shorter, and so keeps the remainder
    // below from dividing by zero.
    if (state.notice >= dd.sysBroadMsg.size()) {
        state = {};
        return;
    }
    auto& ticker = hudElement<NoticeBar>();
    // The phase moves on only in a round that finds the ticker idle.
    if (ticker.playMsg()) return;
    const SystemNotice& notice = dd.sysBroadMsg[state.notice];
    switch (state.phase) {
        case Phase::Title:
            ticker.startNoticeMove(notice.title, true);
            state.phase = Phase::Body;
            break;
        case Phase::Body:
            ticker.startNoticeMove(gistOf(notice), false);
            state.phase = Phase::Ending;
            break;
        // After the last notice the first comes round again: with 3 of them, (2 + 1) % 3 = 0.
        case Phase::Ending: state = {.notice = (state.notice + 1) % dd.sysBroadMsg.size()}; break;
    }
}

void checkNotice() {
    for (SystemNotice& notice : dd.sysBroadMsg) {
        // A notice with showTime 1000 can pop up until 1009, and does so once.
        if (notice.once || notice.showTime + kNoticeIsNewsFor <= getServerTime()) continue;
        notice.once = true;
        notice.showTime = 1;
        toasts().onShowTips(gistOf(notice), TipStyle::Warning, 5);
    }
}

void checkFromBegin() {
    qz.net->postMessage(chargeListsRequest());
    qz.net->postMessage(activityListsRequest());
}

void countStreak(Seconds now) {
    Preferences& stored = preferences();
    const auto begin = [&] {
        stored.setInteger("continuity_logn_day", 1);
        stored.setInteger("frist_logn_time", now);
    };
    const Seconds start = stored.getInteger("frist_logn_time");
    if (start == 0) return begin();
    if (stored.getInteger("showbox") == 1) return;

    Long days = stored.getInteger("continuity_logn_day");
    // Days are counted from the moment of the first login, not from midnight. With 2 days counted,
    // a login from 48 to 72 hours after the start makes the third, an earlier one changes nothing,
    // and a later one starts again at 1.
    if (now >= start + kDay * (days + 1)) {
        begin();
    } else if (now >= start + kDay * days) {
        stored.setInteger("continuity_logn_day", ++days);
    }
    if (days >= 3) stored.setInteger("showbox", 2000);
}

}  // namespace

void chargeFoodUpkeep() {
    const Seconds since = dd.mycity["localupdate"];
    const Seconds elapsed = getServerTime() - since;
    if (since <= 0 || elapsed < kUpkeepStep) return;
    // Rounded up to whole food: an upkeep of 100 an hour over 10 seconds costs (1000 + 3599) /
    // 3600 = 1.
    const Count eaten = (dd.myResOut["keepfood"] * elapsed + kHour - 1) / kHour;
    dd.mycity.setLong(1, "food", std::max<Count>(dd.food() - eaten, 0), false);
    // Moves the mark on by exactly the time charged, so no second is paid for twice.
    dd.mycity.set("localupdate", since + elapsed);
    if (auto* bar = findHudElement<TopBar>()) bar->setResource(Resource::Food);
}

void checkContinuityLogn() {
    // The flag is set as it is read, so later rounds stop here.
    if (std::exchange(dd.ContinuityLogn, true)) return;
    checkFromBegin();
    countStreak(getServerTime());
}

void dealScript(CityLayer& layer) {
    layer.objects().update();
    hudElement<QueuePanel>().updateQueDetail();
    layer.buildings().refresh();
    layer.notices().checkCityEffects();
    hudElement<TaskBar>().addAdvisorMarker();
    hudAlerts().checkBattles();
    checkJoinMsgShow();
    checkOnceShow();
    checkResShow();
    chargeFoodUpkeep();
    layer.walkers().checkCityEffects();
    hudElement<NoticeBar>().setClock(showTimesWithOutSeconds(getServerTimeByGMT()));
    hudAlerts().checkTags();
    checkBroadMsg(layer.broadState);
    checkUnionHelp();
    checkNotice();
    checkContinuityLogn();
}

}  // namespace qelt
